#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/settings/maps.h"
#include "mapbuild/content/address_order.h"
#include "mapbuild/source/tags.h"
#include "mapdb/projection.h"
#include "platform/os/path.h"
#include "support/scratch.h"

namespace wendomarix {

using mapbuild::Tags;

// Any other tag is added with `kResidential.With("maxspeed", "30")`. Motorways and roundabouts are one-way.
inline const Tags kMotorway = {{"highway", "motorway"}};
inline const Tags kRamp = {{"highway", "motorway_link"}, {"oneway", "yes"}};
inline const Tags kTrunk = {{"highway", "trunk"}};
inline const Tags kPrimary = {{"highway", "primary"}};
inline const Tags kSecondary = {{"highway", "secondary"}};
inline const Tags kResidential = {{"highway", "residential"}};
inline const Tags kOneWay = kResidential.With("oneway", "yes");
inline const Tags kRoundabout = kResidential.With("junction", "roundabout");
inline const Tags kFootpath = {{"highway", "footway"}};

inline Tags Named(const Tags& tags, std::string_view name) { return tags.With("name", name); }
/// For a letter beside its street. The street's links there take its city and zip.
Tags House(int number, std::string_view street, std::string_view city = {}, std::string_view zip = {});
/// The centre of a city. Streets without addresses belong to the nearest one, else to the map's title.
inline Tags Town(std::string_view name) { return Named({{"place", "town"}}, name); }
/// A POI, such as "fuel", "parking", "restaurant" or "hospital". `mapbuild::PoiClasses` lists all classes.
inline Tags Amenity(std::string_view kind, std::string_view name) { return Named({{"amenity", kind}}, name); }

/// The letters that a road, line or area runs through. An area ends with the letter that it began with.
struct TestWay {
  std::string letters;
  Tags tags;
};

struct TestNode {
  char letter;
  Tags tags;
};

/// A multipolygon or boundary of untagged ways, each given by its letters. Ways that do not close the outline are
/// as an extract leaves a boundary that it cuts.
struct TestRelation {
  std::vector<std::string> outer;
  Tags tags;
};

struct TestMapOptions {
  double metres_per_character = 20;  ///< Across and down alike.
  GeoPoint top_left = {10, 50};
  std::string title = "Test map";
  bool left_hand = false;
  bool backbone = false;
  int code_page = 1252;
  mapbuild::AddressOrder address_order = mapbuild::AddressOrder::kOfRegion;
  /// Treats the drawing like real data: joins ways, drops islands and mends the levels.
  bool repair = false;
  std::optional<Path> folder;  ///< By default a temporary one that goes with the object.
  std::vector<TestRelation> relations;
};

/// A map folder that the real builder makes from a drawing, with north at the top:
///
///     const TestMap map(R"(
///         A----B----C
///           h  |
///              D   f )",
///         {{"ABC", Named(kPrimary, "High Street")}, {"BD", kOneWay}},
///         {{'h', House(2, "High Street")}, {'f', Amenity("fuel", "Star")}});
///
/// Each letter or digit is a point; other characters are decoration. Ways meet only in letters that they share. A way
/// is split at junctions and into pieces of at most 400 m. The map's limits lie 2 km beyond its roads.
class TestMap {
 public:
  TestMap(std::string_view drawing, const std::vector<TestWay>& ways, const std::vector<TestNode>& nodes = {},
          const TestMapOptions& options = {});

  const Path& Folder() const { return folder_; }
  Path MapPath() const { return folder_ / kMapFileName; }
  Path TabPath() const { return folder_ / kTabFileName; }
  Path GraphPath() const { return folder_ / kGraphFileName; }
  Path PoiPath() const { return folder_ / kPoiFileName; }

  GeoPoint At(char letter) const { return positions_.at(letter); }
  DotPoint DotAt(char letter) const { return projection_.DegToDotInf(At(letter)).point; }
  /// The point that lies `share` of the straight way from one letter to another.
  GeoPoint Between(char from, char to, double share = 0.5) const;
  /// The number of the link, and line of the graph, that passes nearest to `Between(from, to, share)`. Its points run
  /// in the order of its way's letters.
  int LinkBetween(char from, char to, double share = 0.5) const;
  int LinkCount() const { return static_cast<int>(links_.size()); }

 private:
  TempFolder temporary_;
  Path folder_;
  std::map<char, GeoPoint> positions_;
  Projection projection_;
  std::vector<std::vector<DotPoint>> links_;
};

}  // namespace wendomarix
