#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "mapdb/map_list.h"
#include "support/map_messages.h"
#include "support/scratch.h"

namespace wendomarix {

// A map folder written with bare offsets, so that a wrong constant in the format headers, which the builder shares with
// the readers, cannot go unnoticed. It also holds the forms that the builder never writes.

using Line = std::vector<DotPoint>;

/// The map is 55 km a side, with one metre to a dot. Roads of every encoding are scattered over its south-west corner.
inline constexpr int kScatterSide = 6000;

/// A position in the small town, which lies on its own.
constexpr DotPoint InTown(int x, int y) { return {20000 + x, 20000 + y}; }

/// The links of the town. Main Street runs east from (0, 0) in three links of 200 dots.
enum TownLink {
  kMainWest,     ///< Springfield, 01101. Left 10 to 20, right 40 down to 22 in steps of two.
  kMainMiddle,   ///< Newtown on its right only, 01102.
  kMainEast,     ///< Springfield, 01102. Left 10 to 20 again.
  kOakLink,      ///< Crosses Main Street at (100, 0).
  kTwoNames,     ///< 500 dots north of Main Street, in no area.
  kThreeNames,   ///< Crosses Main Street twice.
  kUnnamedNear,  ///< 20 dots north of Main Street.
  kUnnamedFar,   ///< 60 dots north. It is the special link "EXIT 7".
  kExit12,       ///< The special link "12".
  kUnlisted,     ///< Named, but missing from its street's stream.
  kTownLinkCount,
};
enum TownStreet { kHighRoad = 1, kMainStreet, kOakStreet, kA1, kAccentedStreet, kNamelessStreet };
enum TownCity { kNewtown = 1, kSpringfield, kNamelessCity };
enum TownZip { kZip01101 = 1, kZip01102 };

enum class StreamLayout { kWide, kNarrow };

struct HandMap {
  explicit HandMap(StreamLayout layout = StreamLayout::kWide);

  Bytes map;
  Bytes tab;
  Bytes poi;
  std::vector<Line> links;  ///< By global link number.
  int first_path = 0;       ///< The links from here on are not routable.
  std::size_t scales_block = 0;
  std::size_t pages_block = 0;
};

// The offsets of the two styles that have a picture, from the scales block.
inline constexpr std::uint32_t kPatternStyle = 100;
inline constexpr std::uint32_t kLabelStyle = 400;

/// `identity` is the map file's bytes 4 to 127.
Bytes WriteHandPoiFile(ByteView identity);

/// Overwrites bytes in place.
void Patch(Bytes& bytes, const std::function<void(ByteWriter&)>& change);

class HandMapTest : public testing::Test {
 protected:
  /// Closes the map, writes the files as they are now, and opens it again.
  bool Reopen();
  GeoPoint Degrees(ExactDotPoint point) const { return map_.DotToDeg(point).point; }
  DotPoint Dots(GeoPoint point) const { return map_.DegToDot(point).point; }
  MapObject Link(int link) const { return map_.FindLinkPage(link).value(); }

  void SetUp() override { ASSERT_TRUE(Reopen()); }
  void TearDown() override { EXPECT_EQ(messages_.Take(), std::vector<std::string>()); }

  TempFolder folder_;
  Path map_path_ = folder_ / "WCE_A.MAP";
  Path tab_path_ = folder_ / "WCE_A.TAB";
  Path poi_path_ = folder_ / "WCE_A.POI";
  HandMap files_;
  MapMessages messages_;
  MapList map_;
};

}  // namespace wendomarix
