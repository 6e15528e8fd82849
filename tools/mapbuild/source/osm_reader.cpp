#include "mapbuild/source/osm_reader.h"

#include <algorithm>
#include <filesystem>
#include <osmium/handler.hpp>
#include <osmium/io/gzip_compression.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/io/xml_input.hpp>
#include <osmium/visitor.hpp>
#include <span>
#include <utility>

#include "mapbuild/build_error.h"

namespace wendomarix::mapbuild {
namespace {

/// Finds the indexes of objects by their ids. Files are nearly always sorted by id, so a sorted array serves.
class IdIndex {
 public:
  using Entry = std::pair<osmium::object_id_type, int>;

  void Add(osmium::object_id_type id, int index) {
    sorted_ = sorted_ && (entries_.empty() || entries_.back().first <= id);
    entries_.emplace_back(id, index);
  }

  /// A way that was cut has several entries.
  std::span<const Entry> Find(osmium::object_id_type id) {
    if (!std::exchange(sorted_, true)) std::ranges::sort(entries_);
    return {std::ranges::lower_bound(entries_, id, {}, &Entry::first),
            std::ranges::upper_bound(entries_, id, {}, &Entry::first)};
  }

 private:
  std::vector<Entry> entries_;
  bool sorted_ = true;
};

Tags TagsOf(const osmium::OSMObject& object) {
  Tags tags;
  for (const osmium::Tag& tag : object.tags()) tags.Set(tag.key(), tag.value());
  return tags;
}

class Collector : public osmium::handler::Handler {
 public:
  void node(const osmium::Node& node) {
    if (!node.location().valid()) throw std::runtime_error("node " + std::to_string(node.id()) + " has no position");
    nodes_.Add(node.id(), data_.AddNode({node.location().lon(), node.location().lat()}, TagsOf(node)));
  }

  void way(const osmium::Way& way) {
    std::vector<std::vector<int>> pieces(1);
    for (const osmium::NodeRef& reference : way.nodes()) {
      if (const auto found = nodes_.Find(reference.ref()); found.empty()) {
        pieces.emplace_back();
      } else {
        pieces.back().push_back(found.front().second);
      }
    }
    if (pieces.size() > 1) ++data_.cut_ways;
    for (std::vector<int>& piece : pieces) {
      if (piece.size() < 2) continue;
      ways_.Add(way.id(), static_cast<int>(data_.ways.size()));
      data_.ways.push_back({std::move(piece), TagsOf(way)});
    }
  }

  void relation(const osmium::Relation& relation) {
    SourceData::Multipolygon area{.outer_ways = {}, .inner_ways = {}, .tags = TagsOf(relation)};
    if (!area.tags.Matches("type=multipolygon|boundary")) return;
    for (const osmium::RelationMember& member : relation.members()) {
      if (member.type() != osmium::item_type::way) continue;
      std::vector<int>& ways = std::string_view(member.role()) == "inner" ? area.inner_ways : area.outer_ways;
      for (const auto& [id, way] : ways_.Find(member.ref())) ways.push_back(way);
    }
    if (!area.outer_ways.empty()) data_.multipolygons.push_back(std::move(area));
  }

  SourceData Take() { return std::move(data_); }

 private:
  SourceData data_;
  IdIndex nodes_;
  IdIndex ways_;
};

}  // namespace

SourceData ReadOsmFile(const std::string& path) {
  try {
    // Made absolute, since the library would download a name that looks like a web address.
    const osmium::io::File file(std::filesystem::absolute(path).string());
    osmium::io::Reader reader(file, osmium::osm_entity_bits::nwr, osmium::io::read_meta::no);
    Collector collector;
    osmium::apply(reader, collector);
    reader.close();
    return collector.Take();
  } catch (const std::exception& error) {
    throw BuildError("cannot read " + path + ": " + error.what());
  }
}

}  // namespace wendomarix::mapbuild
