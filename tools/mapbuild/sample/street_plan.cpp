#include "mapbuild/sample/street_plan.h"

#include <algorithm>
#include <array>

#include "mapbuild/build_error.h"
#include "mapbuild/geometry/polygon.h"
#include "mapbuild/sample/curves.h"

namespace wendomarix::mapbuild {
namespace {

using Kind = SketchItem::Kind;

/// The end of a road joins an earlier road that passes this close.
constexpr double kSnapMetres = 60;
/// A new junction falls on a vertex that is this close, which may be another junction.
constexpr double kJunctionToleranceMetres = 6;

/// An off-ramp: metres along its carriageway from the crossing road, and metres to the right of it.
constexpr DotPoint kRampShape[] = {{-400, 0}, {-270, 24}, {-120, 80}, {0, 110}};

/// Gives a line a vertex where it passes the point, and returns its index.
size_t VertexNear(Polyline& line, DotPoint point) {
  if (Distance(line.front(), point) <= kJunctionToleranceMetres) return 0;
  if (Distance(line.back(), point) <= kJunctionToleranceMetres) return line.size() - 1;
  return VertexAt(line, NearestApproach(line, point).along, kJunctionToleranceMetres);
}

/// Where two lines cross, if not in a vertex that they share.
std::vector<DotPoint> Crossings(PolylineView a, PolylineView b) {
  const auto leftness = [](DotPoint from, DotPoint to, DotPoint point) {
    return static_cast<double>(to.x - from.x) * (point.y - from.y) -
           static_cast<double>(to.y - from.y) * (point.x - from.x);
  };
  std::vector<DotPoint> crossings;
  if (!BoxOf(a).Touches(BoxOf(b))) return crossings;
  for (size_t i = 1; i < a.size(); ++i) {
    for (size_t j = 1; j < b.size(); ++j) {
      const double before = leftness(b[j - 1], b[j], a[i - 1]), after = leftness(b[j - 1], b[j], a[i]);
      if (before * after > 0 || before == after) continue;
      if (leftness(a[i - 1], a[i], b[j - 1]) * leftness(a[i - 1], a[i], b[j]) > 0) continue;
      const DotPoint crossing = Between(a[i - 1], a[i], before / (before - after));
      if (std::ranges::count(a, crossing) == 0 || std::ranges::count(b, crossing) == 0) crossings.push_back(crossing);
    }
  }
  return crossings;
}

class Planner {
 public:
  void AddRoad(SketchItem road) {
    road.points.front() = Snapped(road.points.front());
    road.points.back() = Snapped(road.points.back());
    road.points = CurveThrough(road.points);
    Lay(std::move(road));
  }

  void AddDualCarriageway(const SketchItem& road) {
    Polyline middle = CurveThrough(road.points);
    for (Polyline& carriageway : carriageways_) {
      carriageway = Parallel(middle, -road.Number("width") / 2.0);
      Lay({Kind::kRoad, road.tags, carriageway});
      std::ranges::reverse(middle);
    }
  }

  /// A ramp off and a ramp on for each carriageway of the latest dual one.
  void AddExit(const SketchItem& exit) {
    for (const Polyline& carriageway : carriageways_) {
      if (carriageway.empty()) throw BuildError("an exit needs a dual carriageway");
      const double crossing = NearestApproach(carriageway, exit.points.front()).along;
      SketchItem off{Kind::kRoad, exit.tags};
      SketchItem on{Kind::kRoad, exit.tags};
      for (const auto [along, right] : kRampShape) {
        off.points.push_back(PointBeside(carriageway, crossing + along, -right));
        on.points.insert(on.points.begin(), PointBeside(carriageway, crossing - along, -right));
      }
      AddRoad(std::move(off));
      AddRoad(std::move(on));
    }
  }

  /// Cuts away what the earlier roads have inside the ring.
  void AddRoundabout(const SketchItem& roundabout) {
    const DotPoint centre = Snapped(roundabout.points.front());
    const Polyline ring = Circle(centre, roundabout.Number("radius"));
    Lay({Kind::kRoad, roundabout.tags, ring});
    const SketchItem laid = std::move(roads_.back());
    roads_.pop_back();
    const auto is_inside = [&, island = Region({laid.points})](DotPoint dot) {
      return island.Contains(dot) && std::ranges::count(laid.points, dot) == 0;
    };
    for (size_t i = 0; i < roads_.size(); ++i) {
      Polyline& points = roads_[i].points;
      const auto first = std::ranges::find_if(points, is_inside);
      SketchItem beyond{Kind::kRoad, roads_[i].tags, {std::find_if_not(first, points.end(), is_inside), points.end()}};
      points.erase(first, points.end());
      if (!beyond.points.empty()) roads_.push_back(std::move(beyond));
    }
    std::erase_if(roads_, [](const SketchItem& road) { return road.points.size() < 2; });
    roads_.push_back(laid);
  }

  std::vector<SketchItem> Take() { return std::move(roads_); }

 private:
  DotPoint Snapped(DotPoint point) {
    const auto distance = [point](const SketchItem& road) { return NearestApproach(road.points, point).distance; };
    const auto nearest = std::ranges::min_element(roads_, {}, distance);
    if (nearest == roads_.end() || distance(*nearest) > kSnapMetres) return point;
    // Roads that end near each other make one crossroads, not two junctions a few metres apart.
    for (const SketchItem& road : roads_) {
      for (const DotPoint end : {road.points.front(), road.points.back()}) {
        if (Distance(end, point) <= kSnapMetres && std::ranges::count(nearest->points, end) > 0) return end;
      }
    }
    const size_t vertex = VertexNear(nearest->points, point);
    return nearest->points[vertex];
  }

  /// Makes a junction of every crossing with an earlier road of the same layer.
  void Lay(SketchItem road) {
    for (SketchItem& other : roads_) {
      if (other.Number("layer") != road.Number("layer")) continue;
      for (const DotPoint crossing : Crossings(road.points, other.points)) {
        const size_t theirs = VertexNear(other.points, crossing), ours = VertexNear(road.points, crossing);
        // The two ends of a ring move together.
        const DotPoint moved = road.points[ours];
        if (!IsJunction(moved)) std::ranges::replace(road.points, moved, other.points[theirs]);
      }
    }
    roads_.push_back(std::move(road));
  }

  bool IsJunction(DotPoint dot) const {
    return std::ranges::any_of(roads_,
                               [dot](const SketchItem& road) { return std::ranges::count(road.points, dot) > 0; });
  }

  std::vector<SketchItem> roads_;
  std::array<Polyline, 2> carriageways_;
};

}  // namespace

std::vector<SketchItem> PlanStreets(const std::vector<SketchItem>& sketch) {
  Planner planner;
  for (const SketchItem& item : sketch) {
    if (item.kind == Kind::kRoad && item.Number("width") > 0) {
      planner.AddDualCarriageway(item);
    } else if (item.kind == Kind::kRoad) {
      planner.AddRoad(item);
    } else if (item.kind == Kind::kExit) {
      planner.AddExit(item);
    } else if (item.kind == Kind::kRoundabout) {
      planner.AddRoundabout(item);
    }
  }
  return planner.Take();
}

}  // namespace wendomarix::mapbuild
