/*
 * Expands a sketch into nodes and ways as a survey would list them. Streets and landscape are
 * shaped first, and both become obstacles before the first house is placed. Houses then go up
 * street by street, each one an obstacle to those after it, so the order of the streets decides
 * who gets a contested corner. One writer collects everything and shares nodes between ways by
 * their exact position.
 */
#include "mapbuild/sample/sample_town.h"

#include <algorithm>
#include <map>

#include "mapbuild/geometry/nearby_index.h"
#include "mapbuild/geometry/polygon.h"
#include "mapbuild/sample/curves.h"
#include "mapbuild/sample/street_plan.h"
#include "mapdb/projection.h"

namespace wendomarix::mapbuild {
namespace {

using Kind = SketchItem::Kind;

/// The sketch's 0,0 lies on the south-west limit.
constexpr Projection::Settings kPlane = {.limits = {{10.2, 51.2}, {10.3, 51.3}}, .reference_latitude = 51.227};

// A house stands on a plot of its district's width. Its front and its depth are shares of that width.
constexpr double kFrontShares[] = {0.55, 0.5, 0.62, 0.5, 0.6, 0.45, 0.6};
constexpr double kDepthShare = 0.55;
// Measured from the street's own line, not from its edge.
constexpr double kFrontGardenMetres = 13;
// Streets are obstacles too, so this must not exceed `kFrontGardenMetres`: otherwise the front of
// a house would be too close to its own street.
constexpr double kClearanceMetres = 9;
// Also the step along a street outside the districts, and twice the length of street that a house
// is squared to.
constexpr int kWidestPlotMetres = 100;
// Kept free at both ends, so a street of up to 32 metres gets no numbers.
constexpr double kStreetEndMetres = 16;

/// Makes one node of the points of roads that coincide.
class SourceWriter {
 public:
  // Gets a node of its own, even where a way has one at the same position.
  void AddPoint(const SketchItem& item) { source_.AddNode(Position(item.points.front()), item.tags); }

  void AddWay(const SketchItem& item) {
    SourceData::Way way{.tags = item.tags};
    for (const DotPoint dot : item.points) {
      // Ways that hold the same dot get the same node, which is what connects streets at a
      // junction. A closed way ends on the node it began with.
      const auto [node, is_new] = nodes_.try_emplace({dot.x, dot.y});
      if (is_new) node->second = source_.AddNode(Position(dot));
      way.nodes.push_back(node->second);
    }
    source_.ways.push_back(std::move(way));
  }

  // Moves the data out, so it comes last.
  SourceData Take() { return std::move(source_); }

 private:
  GeoPoint Position(DotPoint dot) const { return plane_.DotToDegInf(dot).point; }

  Projection plane_{kPlane};
  SourceData source_;
  std::map<std::pair<int, int>, int> nodes_;
};

/// The lines, areas and districts as curves. A line with a width also gets its surface of water.
std::vector<SketchItem> ShapeLandscape(const std::vector<SketchItem>& sketch) {
  std::vector<SketchItem> landscape;
  for (SketchItem item : sketch) {
    if (item.kind != Kind::kLine && item.kind != Kind::kArea && item.kind != Kind::kDistrict) continue;
    // Closing comes before roughening and curving: both keep the ends together, and the curve then
    // runs smoothly through the joint.
    if (item.kind != Kind::kLine) item.points.push_back(item.points.front());
    if (const int rough = item.Number("rough"); rough > 0) item.points = Roughened(item.points, rough);
    item.points = CurveThrough(item.points);
    if (const double half_width = item.Number("width") / 2.0; half_width > 0) {
      // The left bank runs forwards and the right one backwards, which makes a single ring. A
      // width of 30 puts each bank 15 from the line.
      Polyline banks = Parallel(item.points, half_width);
      const Polyline right = Parallel(item.points, -half_width);
      banks.insert(banks.end(), right.rbegin(), right.rend());
      banks.push_back(banks.front());
      landscape.push_back({Kind::kArea, {{"natural", "water"}}, std::move(banks)});
    }
    landscape.push_back(std::move(item));
  }
  return landscape;
}

/// Lines the streets of the districts with houses wherever there is room.
class HouseBuilder {
 public:
  HouseBuilder(const std::vector<SketchItem>& roads, const std::vector<SketchItem>& landscape) {
    for (const SketchItem& road : roads) AddObstacle(road.points);
    for (const SketchItem& item : landscape) {
      // A district's border is no obstacle. An area counts twice: its outline keeps houses at a
      // distance, and its inside keeps them out altogether.
      if (item.kind == Kind::kDistrict) districts_.emplace_back(item, Region({item.points}));
      if (item.kind == Kind::kArea) open_land_.emplace_back(Polygon{item.points});
      if (item.kind != Kind::kDistrict) AddObstacle(item.points);
    }
  }

  /// Odd numbers stand on the left. A plot without room for a house still has its address, so that every number
  /// up to a street's last one is found.
  void BuildAlong(const SketchItem& street, SourceWriter& writer) {
    // A reference, so the count carries on for the next way of this name. Numbers are taken in
    // pairs, left before right, so the left side stays odd.
    int& number = last_numbers_[std::string(street.tags.Get("name"))];
    for (double along = kStreetEndMetres, end = Length(street.points) - kStreetEndMetres; along < end;) {
      // Looked up on the street's line, so both sides belong to the same district. Where there is
      // none, no number is used up.
      const SketchItem* district = DistrictAt(PointBeside(street.points, along, 0));
      const int plot = district != nullptr ? district->Number("plot") : kWidestPlotMetres;
      for (int side = 1; district != nullptr && side >= -1; side -= 2) {
        const Polyline outline = Outline(street.points, along, side, plot, ++number);
        const SketchItem house{Kind::kArea,
                               {{"building", "yes"},
                                {"addr:housenumber", std::to_string(number)},
                                {"addr:street", street.tags.Get("name")},
                                {"addr:city", district->tags.Get("city")},
                                {"addr:postcode", district->tags.Get("zip")}},
                               outline};
        if (HasRoom(outline)) {
          // Later houses, on this street and on others, now keep clear of this one.
          AddObstacle(outline);
          writer.AddWay(house);
        } else {
          writer.AddPoint(house);
        }
      }
      along += plot;
    }
  }

 private:
  static Polyline Outline(PolylineView street, double along, int side, int plot, int number) {
    const double half_front = plot * kFrontShares[number % std::size(kFrontShares)] / 2;
    const Polyline kerb = {PointBeside(street, along - kWidestPlotMetres / 4.0, 0),
                           PointBeside(street, along + kWidestPlotMetres / 4.0, 0)};
    // With a plot of 40, number 1 has the front share 0.5: its front runs from 15 to 35 along the
    // 50 metres, and its walls stand 13 and 35 to the left. On the right, both distances are
    // negative.
    const double middle = Length(kerb) / 2, near = side * kFrontGardenMetres, far = near + side * plot * kDepthShare;
    const DotPoint first = PointBeside(kerb, middle - half_front, near);
    return {first, PointBeside(kerb, middle + half_front, near), PointBeside(kerb, middle + half_front, far),
            PointBeside(kerb, middle - half_front, far), first};
  }

  const SketchItem* DistrictAt(DotPoint dot) const {
    // Where districts overlap, the first in the sketch wins. The pointer stays valid because only
    // the constructor adds districts.
    const auto found = std::ranges::find_if(districts_, [dot](const auto& each) { return each.second.Contains(dot); });
    return found == districts_.end() ? nullptr : &found->first;
  }

  bool HasRoom(PolylineView outline) const {
    // Tests points along the outline, not the ground inside it. One point that is too close to an
    // obstacle or on open land rules the house out.
    return std::ranges::none_of(WithShortSteps(outline, kClearanceMetres), [this](DotPoint dot) {
      const auto distance_to = [&](int i) { return ProjectPointOnSegment(dot, obstacles_[i]).distance; };
      const std::optional<int> nearest = obstacle_index_.Nearest(dot, distance_to);
      return (nearest && distance_to(*nearest) < kClearanceMetres) ||
             std::ranges::any_of(open_land_, [dot](const Region& land) { return land.Contains(dot); });
    });
  }

  void AddObstacle(PolylineView line) {
    for (size_t i = 1; i < line.size(); ++i) {
      // The index knows a segment by its place in `obstacles_`, so the size is read before the
      // segment is added.
      obstacle_index_.Add(static_cast<int>(obstacles_.size()), DotBox::Spanning(line[i - 1], line[i]));
      obstacles_.push_back({line[i - 1], line[i]});
    }
  }

  std::vector<std::pair<SketchItem, Region>> districts_;
  std::vector<Region> open_land_;
  std::vector<DotSegment> obstacles_;
  NearbyIndex obstacle_index_{static_cast<int>(2 * kClearanceMetres)};
  std::map<std::string, int> last_numbers_;  ///< By street, since a roundabout may cut one in two.
};

}  // namespace

SourceData ExpandSampleTown(std::string_view sketch_text) {
  const std::vector<SketchItem> sketch = ParseSketch(sketch_text);
  const std::vector<SketchItem> roads = PlanStreets(sketch), landscape = ShapeLandscape(sketch);
  SourceWriter writer;
  // Takes all roads at once, so that houses also keep clear of streets that are written later.
  HouseBuilder houses(roads, landscape);
  for (const SketchItem& road : roads) {
    writer.AddWay(road);
    // Roads without a name, motorways and footways get no houses, but they are still obstacles.
    if (road.tags.Matches("name=*") && !road.tags.Matches("highway=motorway|footway")) houses.BuildAlong(road, writer);
  }
  for (const SketchItem& item : landscape) writer.AddWay(item);
  // Points come straight from the sketch, as the landscape leaves them out.
  for (const SketchItem& item : sketch) {
    if (item.kind == Kind::kPoint) writer.AddPoint(item);
  }
  return writer.Take();
}

}  // namespace wendomarix::mapbuild
