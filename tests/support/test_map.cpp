/*
 * Turns a drawing made of characters into a built map folder. Each letter or digit becomes a
 * position, the positions become numbered nodes, and ways and areas refer to these by letter. The
 * constructor builds and writes the map, then keeps the projection and the links' points, so later
 * questions about places and links are answered from memory and not from the files.
 */
#include "support/test_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "mapbuild/map_folder.h"
#include "mapdb/format/map_format.h"

namespace wendomarix {
namespace {

std::map<char, GeoPoint> FindLetters(std::string_view drawing, const TestMapOptions& options) {
  const double row_degrees = options.metres_per_character * map_format::kDegreesPerMetre;
  const double middle_latitude = options.top_left.latitude - row_degrees * std::ranges::count(drawing, '\n') / 2;
  // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees a column spans
  // twice the degrees of a row, so that both cover the same metres. One cosine, taken at half the
  // drawing's height, serves all rows and keeps a column on one longitude.
  const double column_degrees = row_degrees / std::cos(middle_latitude * map_format::kRadiansPerDegree);
  std::map<char, GeoPoint> positions;
  for (int row = 0; !drawing.empty(); ++row) {
    const std::string_view line = mapbuild::TakeUntil(drawing, '\n');
    for (size_t column = 0; column < line.size(); ++column) {
      // Other characters only take up space, so lines drawn between the letters have no effect on
      // the map.
      if (!std::isalnum(static_cast<unsigned char>(line[column]))) continue;
      const GeoPoint position{options.top_left.longitude + column * column_degrees,
                              options.top_left.latitude - row * row_degrees};
      // `emplace` leaves an existing entry alone, so a repeated letter is reported and does not
      // move the first.
      if (!positions.emplace(line[column], position).second) {
        throw std::invalid_argument(std::string("the drawing has two of ") + line[column]);
      }
    }
  }
  return positions;
}

mapbuild::SourceData SourceOf(const std::map<char, GeoPoint>& positions, const std::vector<TestWay>& ways,
                              const std::vector<TestNode>& nodes, const std::vector<TestRelation>& relations) {
  mapbuild::SourceData source;
  // Nodes are added in the map's sorted order, and `node_of` counts on that: a drawing with B, 7
  // and a has 7 as node 0, B as 1 and a as 2.
  for (const auto& [letter, position] : positions) source.AddNode(position);
  const auto node_of = [&](char letter) {
    if (!positions.contains(letter)) throw std::invalid_argument(std::string("the drawing has no ") + letter);
    return static_cast<int>(std::distance(positions.begin(), positions.find(letter)));
  };
  for (const TestNode& node : nodes) source.tagged_nodes.push_back({node_of(node.letter), node.tags});
  const auto add_way = [&](const TestWay& way) {
    source.ways.push_back({.tags = way.tags});
    std::ranges::transform(way.letters, std::back_inserter(source.ways.back().nodes), node_of);
    return static_cast<int>(source.ways.size()) - 1;
  };
  for (const TestWay& way : ways) add_way(way);
  for (const TestRelation& relation : relations) {
    source.multipolygons.push_back({.tags = relation.tags});
    for (const std::string& letters : relation.outer) {
      // Each outer line becomes a way without tags, added after the test's own ways; the relation
      // keeps its index. The tags stay on the relation.
      source.multipolygons.back().outer_ways.push_back(add_way({letters, {}}));
    }
  }
  return source;
}

}  // namespace

Tags House(int number, std::string_view street, std::string_view city, std::string_view zip) {
  return {{"addr:housenumber", std::to_string(number)},
          {"addr:street", street},
          {"addr:city", city},
          {"addr:postcode", zip}};
}

// `folder_` falls back on the path of `temporary_`, so `temporary_` must be declared, and thus
// constructed, before it.
TestMap::TestMap(std::string_view drawing, const std::vector<TestWay>& ways, const std::vector<TestNode>& nodes,
                 const TestMapOptions& options)
    : folder_(options.folder.value_or(temporary_.GetPath())), positions_(FindLetters(drawing, options)) {
  using mapbuild::DrivingSide;
  mapbuild::BuiltMap map =
      mapbuild::BuildMap(SourceOf(positions_, ways, nodes, options.relations),
                         {.title = options.title,
                          .driving_side = options.left_hand ? DrivingSide::kLeft : DrivingSide::kRight,
                          .code_page = options.code_page,
                          .with_backbone = options.backbone,
                          .address_order = options.address_order,
                          .keep_as_drawn = !options.repair});
  mapbuild::WriteMapFolder(folder_, map.files);
  projection_ = map.projection;
  // The order is kept, so an index into `links_` is the link's index in the built network, which
  // `LinkBetween` returns.
  for (mapbuild::Link& link : map.network.links) links_.push_back(std::move(link.points));
}

// A share of 0 gives `from`, 1 gives `to` and 0.25 a quarter of the way. The point lies on the
// straight line in degrees, whether or not a road runs there.
GeoPoint TestMap::Between(char from, char to, double share) const {
  return {std::lerp(At(from).longitude, At(to).longitude, share), std::lerp(At(from).latitude, At(to).latitude, share)};
}

int TestMap::LinkBetween(char from, char to, double share) const {
  const DotPoint dot = projection_.DegToDotInf(Between(from, to, share)).point;
  const auto distance = [dot](const mapbuild::Polyline& link) { return mapbuild::NearestApproach(link, dot).distance; };
  // The lowest number wins among equal distances. At a letter where several links meet they are
  // all equally near, so a share away from the ends is needed to tell them apart.
  return static_cast<int>(std::ranges::min_element(links_, {}, distance) - links_.begin());
}

}  // namespace wendomarix
