/*
 * Builds the polygon of a flat road band segment by segment. Each segment is rotated into the
 * camera's ground coordinates, cut at the near, side and far planes, widened by half the width to
 * both sides and projected to the raster. `ahead_` carries the last direction over to the next
 * segment, which needs it for the mitre at the joint. `cut_` records that the end was cut off,
 * after which the band must not go on.
 */
#include "display/road/band.h"

#include <array>
#include <cstdlib>

#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

constexpr int kUnitShift = 8;
// Stands for 1.0 in the fixed-point numbers below.
constexpr int kUnit = 1 << kUnitShift;
constexpr int kPointsOfAnEnd = 3;

/// The angle between a segment and the axis that it is nearest to. All three numbers are in 256ths.
struct Slope {
  int least_cotangent;
  int sin;
  int cos;
};

/// In steps of about three degrees, which spares a square root for each segment.
constexpr auto kSlopes = std::to_array<Slope>({{2599, 19, 255},
                                               {1726, 31, 254},
                                               {1287, 44, 252},
                                               {1022, 56, 250},
                                               {844, 68, 247},
                                               {715, 80, 243},
                                               {618, 92, 239},
                                               {541, 104, 234},
                                               {479, 115, 229},
                                               {427, 126, 223},
                                               {383, 137, 216},
                                               {345, 147, 209},
                                               {312, 157, 202},
                                               {282, 167, 194},
                                               {257, 177, 185},
                                               {0, 181, 181}});

Slope SlopeOf(std::int64_t major, std::int64_t minor) {
  // A segment along an axis needs no table, and would divide by zero below.
  if (minor == 0) return {0, 0, kUnit};
  // A major part of 100 and a minor one of 50 give 512, which is below 541 but not below 479, so
  // the sine is 115 and the cosine 229.
  const std::int64_t cotangent = major * kUnit / minor;
  return *std::ranges::find_if(kSlopes, [cotangent](Slope slope) { return cotangent >= slope.least_cotangent; });
}

/// The step's direction with the given length. Nothing for a step of no length.
std::optional<GroundPoint> WithLength(GroundPoint step, int length) {
  const std::int64_t across = std::abs(step.lateral);
  const std::int64_t along = std::abs(step.depth);
  if (across == 0 && along == 0) return std::nullopt;
  const Slope slope = SlopeOf(std::max(across, along), std::min(across, along));
  const auto scaled = [length](int share, std::int64_t sign) {
    // Rounds to the nearest unit, for negative values too. A step of (100, 50) with length 10
    // becomes (9, 4), from 2290 and 1150 in 256ths.
    return ((sign < 0 ? -share : share) * length + kUnit / 2 - 1) >> kUnitShift;
  };
  const bool sideways = along < across;
  return GroundPoint{scaled(sideways ? slope.cos : slope.sin, step.lateral),
                     scaled(sideways ? slope.sin : slope.cos, step.depth)};
}

// Straight ahead, (0, 1), becomes (1, 0).
GroundPoint TurnedRight(GroundPoint step) { return {step.depth, -step.lateral}; }

/// Where the line from `point` to `other` has that depth.
GroundPoint AtDepth(GroundPoint point, GroundPoint other, int depth) {
  const GroundPoint step = other - point;
  // The two points must differ in depth. From (0, 10) towards (100, 60), depth 20 is reached at
  // lateral 20.
  return {point.lateral + step.lateral * (depth - point.depth) / step.depth, depth};
}

/// Where the line between two points crosses a side plane.
GroundPoint AtSide(const RoadCamera& camera, Side side, GroundPoint outer, GroundPoint inner) {
  const std::int64_t out = camera.Inside(side, outer);
  const std::int64_t in = camera.Inside(side, inner);
  // `out` is negative and `in` is not, so the divisor is above zero. With -1 and 3 the result lies
  // a quarter of the way from `outer` to `inner`.
  return {(outer.lateral * in - inner.lateral * out) / (in - out), (outer.depth * in - inner.depth * out) / (in - out)};
}

}  // namespace

void Band::ProjectFirstSegment(ViewPoint from, ViewPoint to) {
  points_.clear();
  cut_ = false;
  Stretch stretch{camera_.Rotate(from), camera_.Rotate(to)};
  auto& [start, end] = stretch;
  if (std::min(start.depth, end.depth) > camera_.Far() || std::max(start.depth, end.depth) < camera_.Near()) return;

  // Cutting the start leaves `cut_` alone, because only the end decides whether a further segment
  // can join.
  if (start.depth < camera_.Near()) start = AtDepth(start, end, camera_.Near());
  CutEndAtNearPlane(stretch);
  for (const Side side : {Side::kLeft, Side::kRight}) {
    if (camera_.Inside(side, start) >= 0) continue;
    // Both ends lie beyond the same side, so no part of the segment can be seen.
    if (camera_.Inside(side, end) < 0) return;
    start = AtSide(camera_, side, start, end);
  }
  if (!CutEndAtSides(stretch)) return;
  if (start.depth > camera_.Far() && start.depth != end.depth) start = AtDepth(start, end, camera_.Far());
  CutEndAtFarPlane(stretch);

  const std::optional<GroundPoint> ahead = WithLength(end - start, half_width_);
  if (!ahead) return;
  ahead_ = *ahead;
  for (const GroundPoint corner : {start + TurnedRight(ahead_), start - ahead_, start - TurnedRight(ahead_)}) {
    points_.push_back(camera_.Project(corner));
  }
  AddEnd(end);
}

void Band::ProjectNextSegment(ViewPoint from, ViewPoint to) {
  // The start needs no cutting: it is the end of the last segment, which `CanGoOn` has shown to be
  // uncut.
  Stretch stretch{camera_.Rotate(from), camera_.Rotate(to)};
  CutEndAtNearPlane(stretch);
  if (!CutEndAtSides(stretch)) return;
  CutEndAtFarPlane(stretch);
  const std::optional<GroundPoint> ahead = WithLength(stretch.end - stretch.start, half_width_);
  if (!ahead) return;

  // The joint lies along the sum of the two directions, the further out the sharper the bend.
  const int square = half_width_ * half_width_;
  // At a half width of 10, a right turn from (0, 10) to (10, 0) gives an agreement of 100 and a
  // sum of (10, 10), so the mitre is (10, -10). Going straight on gives 200 and a mitre of (10,
  // 0), the plain half width.
  const std::int64_t agreement = square + ahead->lateral * ahead_.lateral + ahead->depth * ahead_.depth;
  // When the road turns straight back, the agreement can be 0; the sum is then zero as well, and
  // the joint shrinks to a point.
  const std::int64_t divisor = agreement == 0 ? 1 : agreement;
  const GroundPoint sum = *ahead + ahead_;
  const GroundPoint mitre = TurnedRight({square * sum.lateral / divisor, square * sum.depth / divisor});
  ahead_ = *ahead;

  // The old pointed end makes way for the joint. Its right corner goes to the front and its left
  // one to the back, which keeps the outline in order around the band. Each further segment thus
  // adds two points: 6, 8, 10.
  points_.resize(points_.size() - kPointsOfAnEnd);
  points_.insert(points_.begin(), camera_.Project(stretch.start + mitre));
  points_.push_back(camera_.Project(stretch.start - mitre));
  AddEnd(stretch.end);
}

void Band::CutEndAtNearPlane(Stretch& stretch) {
  if (stretch.end.depth >= camera_.Near()) return;
  cut_ = true;
  stretch.end = AtDepth(stretch.end, stretch.start, camera_.Near());
}

bool Band::CutEndAtSides(Stretch& stretch) {
  for (const Side side : {Side::kLeft, Side::kRight}) {
    if (camera_.Inside(side, stretch.end) >= 0) continue;
    // Set before the early return, so the band also stops when the whole segment is out of sight.
    cut_ = true;
    if (camera_.Inside(side, stretch.start) < 0) return false;
    stretch.end = AtSide(camera_, side, stretch.end, stretch.start);
  }
  return true;
}

void Band::CutEndAtFarPlane(Stretch& stretch) {
  // A stretch of constant depth never crosses the far plane, and `AtDepth` would divide by zero.
  if (stretch.end.depth <= camera_.Far() || stretch.end.depth == stretch.start.depth) return;
  cut_ = true;
  stretch.end = AtDepth(stretch.end, stretch.start, camera_.Far());
}

void Band::AddEnd(GroundPoint end) {
  // These must stay the last three points, since `ProjectNextSegment` removes them by count.
  for (const GroundPoint corner : {end - TurnedRight(ahead_), end + ahead_, end + TurnedRight(ahead_)}) {
    points_.push_back(camera_.Project(corner));
  }
}

bool Band::Fill(DrawContext& dc) const {
  if (!points_.empty()) dc.DrawPolygon(points_);
  return !points_.empty();
}

void Band::Outline(DrawContext& dc) const {
  if (points_.empty()) return;
  std::vector<Point> closed = points_;
  closed.push_back(points_.front());
  dc.DrawPolyline(closed);
}

void SelectBandColor(DrawContext& dc, Color color) {
  // The pen draws the polygon's edge, so it takes the colour of the filling too.
  dc.SetPen({color});
  dc.SetBrush({color});
}

}  // namespace wendomarix
