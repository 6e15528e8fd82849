#include "mapbuild/content/sea.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mapbuild/geometry/clipping.h"

namespace wendomarix::mapbuild {
namespace {

/// The map's limits as a path that runs counter-clockwise from the south-west corner.
class Rim {
 public:
  explicit Rim(const DotBox& limits)
      : path_{{0, 0}, {limits.max_x, 0}, {limits.max_x, limits.max_y}, {0, limits.max_y}, {0, 0}} {}

  const Polyline& Path() const { return path_; }

  DotPoint NearestTo(DotPoint dot) const {
    const DotPoint far = path_[2];
    const std::array<DotPoint, 4> feet = {{{dot.x, 0}, {far.x, dot.y}, {dot.x, far.y}, {0, dot.y}}};
    return *std::ranges::min_element(feet, {}, [dot](DotPoint foot) { return Distance(dot, foot); });
  }

  /// How far it is along the rim between the points nearest to two dots.
  double Way(DotPoint from, DotPoint to) const {
    const double length = Length(path_);
    return std::fmod(NearestApproach(path_, to).along - NearestApproach(path_, from).along + length, length);
  }

  /// Leads a line out to the rim and along it, up to the point nearest to `to`.
  void Follow(Polyline& line, DotPoint to) const {
    const DotPoint from = NearestTo(line.back());
    Polyline corners(path_.begin() + 1, path_.end());
    std::erase_if(corners, [&](DotPoint corner) { return Way(from, corner) > Way(from, NearestTo(to)); });
    std::ranges::sort(corners, {}, [&](DotPoint corner) { return Way(from, corner); });
    Extend(line, from);
    for (const DotPoint corner : corners) Extend(line, corner);
    Extend(line, NearestTo(to));
  }

 private:
  Polyline path_;
};

/// The shores inside the limits, with the sea on their left.
std::vector<Polyline> FindShores(const ProjectedSource& source) {
  std::vector<int> ways;
  for (size_t i = 0; i < source.Data().ways.size(); ++i) {
    if (source.Data().ways[i].tags.Matches("natural=coastline")) ways.push_back(static_cast<int>(i));
  }
  std::vector<Polyline> shores = source.JoinedLines(ways);
  std::erase_if(shores, [](const Polyline& shore) { return shore.size() < 2; });
  for (Polyline& shore : shores) std::ranges::reverse(shore);
  return Clipped(std::move(shores), Figure::kLines, source.Limits());
}

/// Makes a ring of the last open shore and of those that follow it. An extract's coast ends short of the limits and may
/// have gaps, so a shore goes on to another that begins nearer than the rim, and otherwise along the rim.
Polyline TakeRing(std::vector<Polyline>& shores, const Rim& rim) {
  Polyline ring = shores.back();
  for (;;) {
    const DotPoint end = ring.back();
    auto next =
        std::ranges::min_element(shores, {}, [&](const Polyline& shore) { return Distance(end, shore.front()); });
    if (Distance(end, next->front()) > Distance(end, rim.NearestTo(end))) {
      next = std::ranges::min_element(
          shores, {}, [&](const Polyline& shore) { return rim.Way(rim.NearestTo(end), rim.NearestTo(shore.front())); });
      rim.Follow(ring, next->front());
    }
    if (next + 1 == shores.end()) break;
    for (const DotPoint dot : *next) Extend(ring, dot);
    shores.erase(next);
  }
  shores.pop_back();
  Extend(ring, ring.front());
  return ring;
}

}  // namespace

Polygon FindSea(const ProjectedSource& source) {
  Polygon sea;
  std::vector<Polyline> open;
  for (Polyline& shore : FindShores(source)) (shore.front() == shore.back() ? sea : open).push_back(std::move(shore));
  const Rim rim(source.Limits());
  while (!open.empty()) sea.push_back(TakeRing(open, rim));
  // Nothing but islands: the sea is all around them.
  if (Area(sea) < 0) sea.push_back(rim.Path());
  return sea;
}

}  // namespace wendomarix::mapbuild
