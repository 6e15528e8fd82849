/*
 * Checks the geometry steps of the map builder on small figures whose results can be worked out by
 * hand: cutting long segments, clipping and tiling areas, closing cut rings and finding the sea.
 * Most checks compare areas, which don't depend on where a ring starts; the tiling and sea tests
 * also probe single points through `Region`. Coordinates are whole dots, so the areas here can be
 * compared exactly.
 */
#include <gmock/gmock.h>

#include "mapbuild/content/sea.h"
#include "mapbuild/geometry/clipping.h"
#include "mapbuild/geometry/cut_rings.h"
#include "mapbuild/geometry/polygon.h"

namespace wendomarix::mapbuild {
namespace {

using testing::ElementsAre;

// The first segment is 258 wide and comes back as three steps of (86, -10). The second is 127 high
// and stays whole.
TEST(Polyline, LongSegmentsAreCutIntoEqualSteps) {
  EXPECT_THAT(
      WithShortSteps(Polyline{{0, 0}, {258, -30}, {258, 97}}),
      ElementsAre(DotPoint{0, 0}, DotPoint{86, -10}, DotPoint{172, -20}, DotPoint{258, -30}, DotPoint{258, 97}));
}

TEST(Clipping, AnAreaThatFallsApartGetsARingForEachPiece) {
  const Polygon horseshoe = {{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}}};
  // The box keeps only y from 20 upwards, above the bar that joins the arms, so two separate
  // squares of 10 by 10 remain.
  const Polygon arms = Clipped(horseshoe, Figure::kArea, DotBox::Spanning({0, 20}, {40, 40}));
  ASSERT_EQ(arms.size(), 2U);
  EXPECT_EQ(SignedArea(arms[0]), 100);
  EXPECT_EQ(SignedArea(arms[1]), 100);
}

TEST(Clipping, TilesWithBridgedHolesCoverTheAreaAndNoMore) {
  // One island lies across a border, two lie side by side in a tile, and one edge runs along a border.
  const Polygon lake = {{{10, 10}, {300, 10}, {300, 250}, {10, 250}, {10, 10}},
                        {{80, 80}, {80, 120}, {120, 120}, {120, 80}, {80, 80}},
                        {{210, 120}, {210, 140}, {230, 140}, {230, 120}, {210, 120}},
                        {{250, 110}, {250, 150}, {270, 150}, {270, 110}, {250, 110}}};
  // Holds every bridged ring as a region of its own, so that the loops below can count how many of
  // them cover a point.
  std::vector<Region> parts;
  double area = 0;
  for (const Polygon& tile : Tiled(lake, Figure::kArea, 100)) {
    EXPECT_LE(LongerSide(BoxOf(tile)), 100);
    for (const Polyline& ring : WithHolesBridged(tile)) {
      area += SignedArea(ring);
      parts.emplace_back(Polygon{ring});
    }
  }
  // The lake is 290 * 240 = 69600, less islands of 1600, 400 and 800, which makes 66800.
  EXPECT_EQ(area, Area(lake));
  // The samples end in 5 while the corners of the lake are multiples of 10, so no sample falls on
  // an edge. Equal areas alone would not show an overlap that makes up for a gap; exactly one part
  // over each wet point does.
  for (int x = 5; x < 320; x += 10) {
    for (int y = 5; y < 320; y += 10) {
      const auto covers = [&](const Region& part) { return part.Contains({x, y}); };
      ASSERT_EQ(std::ranges::count_if(parts, covers), Region(lake).Contains({x, y}) ? 1 : 0) << x << ',' << y;
    }
  }
}

TEST(CutRings, AreClosedAlongTheEdgeEitherWayRound) {
  const DotBox edge = DotBox::Spanning({0, 0}, {100, 100});
  const struct {
    std::vector<Polyline> lines;
    // The cut corner is 40 * 40 = 1600 and leaves 8400 of the 10000. In the second case each half
    // is 5000, and the closed ring adds its 100 to both, because absolute areas are summed.
    std::array<double, 2> areas;  ///< Of the two figures, the smaller first.
  } cases[] = {
      // A corner cut off, in two pieces of which one runs backwards.
      {{{{60, 0}, {60, 40}}, {{100, 40}, {60, 40}}}, {1600, 8400}},
      // Across the middle, and a closed ring that both figures keep.
      {{{{0, 50}, {100, 50}}, {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}}}, {5100, 5100}},
  };
  for (const auto& [lines, areas] : cases) {
    const std::array<Polygon, 2> figures = CloseCutRings(lines, edge);
    std::array<double, 2> found{};
    for (size_t i = 0; i < found.size(); ++i) {
      for (const Polyline& ring : figures[i]) found[i] += std::abs(SignedArea(ring));
    }
    // The order of the two figures is not part of what is checked.
    std::ranges::sort(found);
    EXPECT_EQ(found, areas);
  }
}

// Dots grow northwards here: a coast drawn towards larger x has its water at smaller y, and the
// island, drawn anticlockwise, has it outside.
TEST(Sea, LiesToTheRightOfTheCoastline) {
  const struct {
    const char* name;
    std::vector<Polyline> coasts;
    DotPoint wet, dry;
  } cases[] = {
      {"ends short of the limits", {{{500, 2000}, {3500, 2000}}}, {3900, 100}, {100, 3900}},
      {"runs beyond them", {{{5000, 2000}, {-900, 2000}}}, {100, 3900}, {3900, 100}},
      {"has a gap", {{{500, 2000}, {1900, 2000}}, {{2100, 2000}, {3500, 2000}}}, {2000, 100}, {2000, 3900}},
      {"a strait", {{{100, 3000}, {3900, 3000}}, {{3900, 1000}, {100, 1000}}}, {50, 2000}, {2000, 500}},
      {"an island", {{{1000, 1000}, {3000, 1000}, {2000, 3000}, {1000, 1000}}}, {100, 100}, {2000, 2000}},
  };
  const Projection projection = ProjectionAround(std::vector<GeoPoint>{{10, 50}});
  for (const auto& [name, coasts, wet, dry] : cases) {
    SourceData source;
    for (const Polyline& coast : coasts) {
      SourceData::Way way{.tags = {{"natural", "coastline"}}};
      // The coasts are given in dots but a source holds degrees, so each dot is converted here and
      // projected back by `ProjectedSource`.
      for (const DotPoint dot : coast) way.nodes.push_back(source.AddNode(projection.DotToDegInf(dot).point));
      source.ways.push_back(way);
    }
    const Region sea(FindSea(ProjectedSource(source, projection)));
    EXPECT_TRUE(sea.Contains(wet)) << name;
    EXPECT_FALSE(sea.Contains(dry)) << name;
  }
}

}  // namespace
}  // namespace wendomarix::mapbuild
