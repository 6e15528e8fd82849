/*
 * Tests maps that lie beside longitude 180, where a margin around the roads would run past the
 * last valid degree. The tests cover the limits of the projection, the regions it refuses, a whole
 * map that is opened and routed on, and an area that continues on the other side. `RoundTripDots`
 * gives the measure of precision for the first and third.
 */
#include <gmock/gmock.h>

#include "mapbuild/build_error.h"
#include "mapbuild/opened_map.h"
#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {
namespace {

using testing::HasSubstr;

/// Converts a position to dots and back, and gives how far it moved, in dots.
double RoundTripDots(const Projection& projection, GeoPoint position) {
  const Converted<DotPoint> dot = projection.DegToDot(position);
  EXPECT_TRUE(dot.inside) << position.longitude;
  const Converted<GeoPoint> back = projection.DotToDeg(dot.point);
  EXPECT_TRUE(back.inside) << position.longitude;
  return std::max(std::abs(back.point.longitude - position.longitude) / projection.DegreesPerDotLongitude(),
                  std::abs(back.point.latitude - position.latitude) / projection.DegreesPerDotLatitude());
}

TEST(ProjectionAround, EndsTheMarginAtLongitude180) {
  const struct {
    std::vector<GeoPoint> roads;
    GeoPoint edge;
  } cases[] = {
      {{{179.98, -16.8}, {179.99, -16.79}}, {180, -16.795}},
      {{{-179.999, 65.5}, {-179.99, 65.51}}, {-180, 65.5}},
      {{{180, 50}}, {180, 50}},
  };
  for (const auto& [roads, edge] : cases) {
    const Projection projection = ProjectionAround(roads);
    const GeoBox& limits = projection.Limits();
    // Compared exactly: the limit has to be 180 or -180 itself, not a value close to it. Which
    // side it is on depends on the sign of the roads' longitudes.
    EXPECT_TRUE(limits.min.longitude == edge.longitude || limits.max.longitude == edge.longitude) << edge.longitude;
    for (const GeoPoint road : roads) EXPECT_LE(RoundTripDots(projection, road), 0.5) << road.longitude;
    EXPECT_LE(RoundTripDots(projection, edge), 0.5) << edge.longitude;
  }
}

TEST(ProjectionAround, RefusesRoadsOnBothSidesOfLongitude180) {
  const std::pair<std::vector<GeoPoint>, const char*> cases[] = {
      {{{179.99, 50}, {-179.99, 50}}, "the region crosses longitude 180"},
      {{{179.99, 50}, {-180, 50}}, "the region crosses longitude 180"},
      {{{180.01, 50}}, "the region lies off the Earth"},
  };
  for (const auto& [roads, error] : cases) {
    EXPECT_THAT([&] { ProjectionAround(roads); }, testing::ThrowsMessage<BuildError>(HasSubstr(error))) << error;
  }
}

// The route starts a tenth of the way along A-B and ends near C, so it has to turn at B.
TEST(ProjectionAround, AMapBesideLongitude180OpensAndFindsItsRoads) {
  const std::pair<GeoPoint, GeoPoint> cases[] = {
      {{179.98, -16.8}, {180, -16.8}},  // Its east end 2 km short of the line.
      {{-179.999, 65.5}, {-180, 65.5}},
  };
  for (const auto& [top_left, edge] : cases) {
    const TestMap town(R"(
        A-----B
              |
              C )",
                       {{"ABC", Named(kResidential, "Date Line Road")}}, {}, {.top_left = top_left});
    OpenedMap opened(town.Folder());
    const Projection& projection = opened.map.GetProjection();
    EXPECT_LE(RoundTripDots(projection, edge), 0.5) << edge.longitude;
    EXPECT_LE(RoundTripDots(projection, town.At('B')), 0.5) << edge.longitude;
    EXPECT_TRUE(opened.RouteBetween(town.Between('A', 'B', 0.1), town.Between('B', 'C', 0.9)).route) << edge.longitude;
  }
}

TEST(ProjectedSource, AnAreaAcrossLongitude180GoesOnBeyondTheEdgeOfTheMap) {
  SourceData source;
  source.ways.push_back({{source.AddNode({179.985, 50}), source.AddNode({179.99, 50})}, kResidential});
  // The reference stays valid because no further way is added; `AddNode` in the loop below only
  // adds nodes.
  SourceData::Way& forest = source.ways.emplace_back(SourceData::Way{.nodes = {}, .tags = {{"landuse", "forest"}}});
  for (const GeoPoint corner : {GeoPoint{179.995, 50}, {-179.995, 50}, {-179.995, 50.001}, {179.995, 50.001}}) {
    forest.nodes.push_back(source.AddNode(corner));
  }
  forest.nodes.push_back(forest.nodes.front());

  // Made from the road's positions alone, so the forest has no say in where the map ends.
  const Projection projection = ProjectionAround(std::vector<GeoPoint>{{179.985, 50}, {179.99, 50}});
  double area = 0;
  ProjectedSource(source, projection)
      .ForEachArea([](const Tags&) { return true; },
                   [&](const Tags&, const Polygon& polygon) { area += Area(polygon); });
  // From 179.995 to the edge at 180, which the map ends at.
  const double inside = (0.005 / projection.DegreesPerDotLongitude()) * (0.001 / projection.DegreesPerDotLatitude());
  EXPECT_NEAR(area, inside, inside * 0.02);
}

}  // namespace
}  // namespace wendomarix::mapbuild
