#include "mapbuild/source/osm_reader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <new>
#include <optional>
#include <osmium/handler.hpp>
#include <osmium/io/gzip_compression.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/io/xml_input.hpp>
#include <osmium/visitor.hpp>
#include <string_view>
#include <system_error>
#include <utility>

#include "mapbuild/build_error.h"

namespace wendomarix::mapbuild {
namespace {

/// What is wrong with the content of the file, in words that follow "cannot read FILE: ".
class InputFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Finds what an object of the file became by its id: the node that it is, or the pieces that a way was cut into.
class IdIndex {
 public:
  /// Indexes from `first` up to `end`, which is not among them.
  struct Run {
    int first = 0;
    int end = 0;
  };

  /// `kind` names the objects in errors, such as "node".
  explicit IdIndex(std::string_view kind) : kind_(kind) {}

  void Add(osmium::object_id_type id, Run run) {
    if (sorted_ && !entries_.empty()) {
      if (entries_.back().id == id) ThrowRepeated(id);
      sorted_ = entries_.back().id < id;
    }
    entries_.push_back({id, run});
  }

  /// Empty when the file has no such object, or nothing was made of it.
  Run Find(osmium::object_id_type id) {
    Sort();
    const auto found = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    return found != entries_.end() && found->id == id ? found->run : Run{};
  }

  /// Also finds an id that came twice, if it did not come right after itself. Files are nearly always sorted by id,
  /// and then this costs nothing.
  void Sort() {
    if (std::exchange(sorted_, true)) return;
    std::ranges::sort(entries_, {}, &Entry::id);
    const auto repeated = std::ranges::adjacent_find(entries_, {}, &Entry::id);
    if (repeated != entries_.end()) ThrowRepeated(repeated->id);
  }

 private:
  struct Entry {
    osmium::object_id_type id = 0;
    Run run;
  };

  /// Two objects with one id are two versions of it, or copies from overlapping extracts. Either would give a map
  /// with doubled or conflicting roads, and which one is meant cannot be known.
  [[noreturn]] void ThrowRepeated(osmium::object_id_type id) const {
    throw InputFault("it holds " + kind_ + " " + std::to_string(id) +
                     " twice, but a map needs each object once (osmium merge joins overlapping extracts)");
  }

  std::string kind_;
  std::vector<Entry> entries_;
  bool sorted_ = true;
};

Tags TagsOf(const osmium::OSMObject& object) {
  Tags tags;
  for (const osmium::Tag& tag : object.tags()) tags.Set(tag.key(), tag.value());
  return tags;
}

/// Gathers the objects of a file in which each way comes after its nodes and each relation after its ways. An object
/// that breaks this order makes it stop and ignore the rest.
class Collector : public osmium::handler::Handler {
 public:
  void node(const osmium::Node& node) {
    if (!Follows(osmium::item_type::node)) return;
    const osmium::Location location = node.location();
    if (!location.valid()) {
      throw InputFault("node " + std::to_string(node.id()) +
                       (location.is_defined() ? " lies off the Earth" : " has no position"));
    }
    const int index = data_.AddNode({location.lon(), location.lat()}, TagsOf(node));
    nodes_.Add(node.id(), {index, index + 1});
  }

  void way(const osmium::Way& way) {
    if (!Follows(osmium::item_type::way)) return;
    std::vector<std::vector<int>> pieces(1);
    for (const osmium::NodeRef& reference : way.nodes()) {
      if (const IdIndex::Run found = nodes_.Find(reference.ref()); found.first == found.end) {
        pieces.emplace_back();
      } else {
        pieces.back().push_back(found.first);
      }
    }
    if (pieces.size() > 1) ++data_.cut_ways;
    const int first = static_cast<int>(data_.ways.size());
    for (std::vector<int>& piece : pieces) {
      if (piece.size() >= 2) data_.ways.push_back({std::move(piece), TagsOf(way)});
    }
    if (const int end = static_cast<int>(data_.ways.size()); end > first) ways_.Add(way.id(), {first, end});
  }

  void relation(const osmium::Relation& relation) {
    if (!Follows(osmium::item_type::relation)) return;
    SourceData::Multipolygon area{.outer_ways = {}, .inner_ways = {}, .tags = TagsOf(relation)};
    if (!area.tags.Matches("type=multipolygon|boundary")) return;
    for (const osmium::RelationMember& member : relation.members()) {
      if (member.type() != osmium::item_type::way) continue;
      std::vector<int>& ways = std::string_view(member.role()) == "inner" ? area.inner_ways : area.outer_ways;
      const IdIndex::Run found = ways_.Find(member.ref());
      for (int way = found.first; way < found.end; ++way) ways.push_back(way);
    }
    if (area.outer_ways.empty()) return;
    const int index = static_cast<int>(data_.multipolygons.size());
    data_.multipolygons.push_back(std::move(area));
    areas_.Add(relation.id(), {index, index + 1});
  }

  /// False once an object came before one of a kind that it may need.
  bool IsInOrder() const { return in_order_; }

  SourceData Take() {
    for (IdIndex* index : {&nodes_, &ways_, &areas_}) index->Sort();
    return std::move(data_);
  }

 private:
  bool Follows(osmium::item_type kind) {
    in_order_ = in_order_ && kind >= last_kind_;
    last_kind_ = kind;
    return in_order_;
  }

  SourceData data_;
  IdIndex nodes_{"node"};
  IdIndex ways_{"way"};
  IdIndex areas_{"relation"};
  osmium::item_type last_kind_ = osmium::item_type::node;
  bool in_order_ = true;
};

/// Applies the objects of these kinds to the collector, until it finds them out of order.
void Read(const osmium::io::File& file, osmium::osm_entity_bits::type kinds, Collector& collector) {
  osmium::io::Reader reader(file, kinds, osmium::io::read_meta::no);
  if (reader.header().has_multiple_object_versions()) {
    throw InputFault("it holds changes or history, but a map is made from an extract of the data as it is");
  }
  while (const osmium::memory::Buffer buffer = reader.read()) {
    osmium::apply(buffer, collector);
    if (!collector.IsInOrder()) break;
  }
  reader.close();
}

/// A file in the usual order, nodes then ways then relations, is read in one pass. Another is read once for each kind
/// of object, so that every way finds its nodes and every relation its ways: it gives the map that it would give with
/// its nodes, ways and relations each gathered in front of the next.
SourceData ReadWhole(const osmium::io::File& file) {
  using osmium::io::file_compression, osmium::io::file_format;
  const bool is_xml = file.format() == file_format::xml && file.compression() != file_compression::bzip2;
  const bool is_pbf = file.format() == file_format::pbf && file.compression() == file_compression::none;
  if (!is_xml && !is_pbf) {
    throw InputFault("its name must end in .osm, .osm.gz or .osm.pbf");
  }
  {
    Collector collector;
    Read(file, osmium::osm_entity_bits::nwr, collector);
    if (collector.IsInOrder()) return collector.Take();
  }
  Collector collector;
  for (const auto kind :
       {osmium::osm_entity_bits::node, osmium::osm_entity_bits::way, osmium::osm_entity_bits::relation}) {
    Read(file, kind, collector);
  }
  return collector.Take();
}

/// What the XML parser says of a text that stops before its elements are closed.
constexpr std::array kCutShort = {XML_ERROR_NO_ELEMENTS, XML_ERROR_UNCLOSED_TOKEN, XML_ERROR_PARTIAL_CHAR,
                                  XML_ERROR_UNCLOSED_CDATA_SECTION};

/// The library's errors in the user's words.
std::string DescribeFailure(const std::exception& error, const osmium::io::File& file) {
  if (const auto* fault = dynamic_cast<const InputFault*>(&error)) return fault->what();
  if (const auto* xml = dynamic_cast<const osmium::xml_error*>(&error)) {
    if (xml->line == 0) return "it is XML, but not OpenStreetMap data";
    const std::string place = " at line " + std::to_string(xml->line) + ", column " + std::to_string(xml->column);
    if (std::ranges::find(kCutShort, xml->error_code) != kCutShort.end()) return "it ends early," + place;
    return "it is not well-formed XML" + place;
  }
  if (const auto* version = dynamic_cast<const osmium::format_version_error*>(&error)) {
    return version->version.empty() ? "its OpenStreetMap XML does not say its version"
                                    : "its OpenStreetMap XML is of another version than 0.6";
  }
  if (dynamic_cast<const osmium::gzip_error*>(&error)) return "its gzip data is damaged or cut short";
  if (dynamic_cast<const osmium::invalid_location*>(&error)) {
    return "it holds a position that is not a longitude and latitude in degrees";
  }
  if (dynamic_cast<const std::range_error*>(&error)) return "it holds an id or a number that is not a valid integer";
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    return system->code() == std::errc::permission_denied ? "it may not be read" : "it cannot be opened";
  }
  if (dynamic_cast<const std::bad_alloc*>(&error)) return "it does not fit in memory";
  // Any other error of a .pbf file comes from a block that does not decompress or decode.
  if (file.format() == osmium::io::file_format::pbf) return "its .pbf data is damaged or cut short";
  return "it is not OpenStreetMap data that can be read";
}

/// What keeps a file from being read before any of it is.
std::optional<std::string> FaultOfFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return "there is no such file";
  if (std::filesystem::is_directory(status)) return "it is a folder";
  if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, error) == 0) return "it is empty";
  return std::nullopt;
}

}  // namespace

SourceData ReadOsmFile(const std::string& path) {
  // Made absolute, since the library would download a name that looks like a web address, or read "-" from the input.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (const std::optional<std::string> fault = FaultOfFile(absolute)) {
    throw BuildError("cannot read " + path + ": " + *fault);
  }
  const osmium::io::File file(absolute.string());
  try {
    return ReadWhole(file);
  } catch (const std::exception& error) {
    throw BuildError("cannot read " + path + ": " + DescribeFailure(error, file));
  }
}

}  // namespace wendomarix::mapbuild
