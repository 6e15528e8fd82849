/*
 * Supplies the plane geometry for the matcher: angles, projections, box tests, ratings and
 * junctions. Most position work goes through Frame, which turns the axes so that one runs along a
 * direction and the other to its left; distances along and across a road are then plain
 * subtractions. FitTravelDirection and RateCandidate together yield a candidate's score, and
 * FindJunction decides whether one piece may be entered from another. The functions keep no state
 * between calls.
 */
#include "guidance/matcher/match_geometry.h"

#include <cmath>
#include <utility>

namespace wendomarix {
namespace {

/// Coordinates along a direction and to its left.
class Frame {
 public:
  explicit Frame(double angle) : cos_(std::cos(angle)), sin_(std::sin(angle)) {}
  explicit Frame(const DotSegment& piece) : Frame(GetDirectionAngle(VectorOf(piece))) {}

  double Along(DotPoint point) const { return point.x * cos_ + point.y * sin_; }
  double Across(DotPoint point) const { return point.y * cos_ - point.x * sin_; }
  DotPoint ToMap(double along, double across) const {
    return {static_cast<int>(along * cos_ - across * sin_), static_cast<int>(along * sin_ + across * cos_)};
  }

 private:
  double cos_;
  double sin_;
};

/// Whether the line through (a1, b1) and (a2, b2) has its b from `low` to `high` where its a is `at`.
bool CrossesSide(int a1, int b1, int a2, int b2, int at, int low, int high) {
  // A line parallel to the side would divide by zero. If it runs through the box, the tests of the
  // two other sides find it.
  if (a1 == a2) return false;
  const double b = std::trunc(b1 + (b2 - b1) * (static_cast<double>(at - a1) / (a2 - a1)));
  return b >= low && b <= high;
}

}  // namespace

double GetDirectionAngle(double x, double y) {
  if (x == 0) return y > 0 ? kMatchPi / 2 : y < 0 ? 3 * kMatchPi / 2 : 0;
  // The arc tangent covers only the right half plane, so the left half gets pi added and the lower
  // right 2 pi: (-1, -1) gives 5/4 pi and (1, -1) gives 7/4 pi.
  return (x < 0 ? kMatchPi : y < 0 ? 2 * kMatchPi : 0) + std::atan(y / x);
}

double AngleBetween(double a, double b) {
  const double difference = std::abs(a - b);
  // Takes the short way round: 350 and 10 degrees differ by 340, which becomes 20.
  return difference > kMatchPi ? 2 * kMatchPi - difference : difference;
}

Velocity VectorOf(const DotSegment& piece) {
  return {static_cast<double>(piece.end.x - piece.start.x), static_cast<double>(piece.end.y - piece.start.y)};
}

double CosineBetween(Velocity a, Velocity b) {
  return std::abs(a.x * b.x + a.y * b.y) / (std::hypot(a.x, a.y) * std::hypot(b.x, b.y));
}

double AcrossTrack(DotPoint point, double angle) { return Frame(angle).Across(point); }

DotBox SearchBoxAround(DotPoint centre) {
  return {centre.x - kMatchRadius, centre.x + kMatchRadius, centre.y - kMatchRadius, centre.y + kMatchRadius};
}

bool SegmentMeetsRect(const DotBox& box, const DotSegment& piece) {
  const auto [a, b] = piece;
  // CrossesSide follows the endless line, so a piece that stops short of the box has to be ruled
  // out here.
  if (!box.Touches(DotBox::Spanning(a, b))) return false;
  return box.Contains(a) || box.Contains(b) || CrossesSide(a.x, a.y, b.x, b.y, box.min_x, box.min_y, box.max_y) ||
         CrossesSide(a.x, a.y, b.x, b.y, box.max_x, box.min_y, box.max_y) ||
         CrossesSide(a.y, a.x, b.y, b.x, box.min_y, box.min_x, box.max_x) ||
         CrossesSide(a.y, a.x, b.y, b.x, box.max_y, box.min_x, box.max_x);
}

// For the piece (0, 0) to (100, 0), the point (30, 40) has its foot inside at (30, 0), with
// distance and offset 40. The point (130, 40) lies beyond the end: the closest point is (100, 0)
// and the distance 50, while the offset from the line remains 40.
PieceProjection ProjectOnSegment(DotPoint point, const DotSegment& piece) {
  const Frame frame(piece);
  auto [back, front] = piece;
  if (frame.Along(back) > frame.Along(front)) std::swap(back, front);
  const double along = frame.Along(point);
  const double offset = frame.Across(point) - frame.Across(front);
  if (along >= frame.Along(back) && along <= frame.Along(front))
    return {frame.ToMap(along, frame.Across(front)), std::abs(offset), offset, true};
  const DotPoint end = Distance(point, back) < Distance(point, front) ? back : front;
  return {frame.ToMap(frame.Along(end), frame.Across(end)), Distance(point, end), offset, false};
}

DotPoint SnapToRoadLine(DotPoint point, DotPoint fix, const DotSegment& piece) {
  if (ProjectOnSegment(fix, piece).across_track_offset > kMatchRadius) return point;
  const Frame frame(piece);
  return frame.ToMap(frame.Along(fix), frame.Across(point));
}

DotPoint ShiftAcrossTrack(DotPoint point, Velocity velocity, double offset) {
  const Frame frame(GetDirectionAngle(velocity));
  // Across grows to the left, hence the minus: heading north, an offset of 10 moves (0, 0) to (10,
  // 0).
  return frame.ToMap(frame.Along(point), frame.Across(point) - offset);
}

TravelFit FitTravelDirection(const AlgorSegment& piece, double heading) {
  const auto fit = [heading](const DotSegment& way) {
    const double direction = GetDirectionAngle(VectorOf(way));
    return TravelFit{direction, AngleBetween(heading, direction)};
  };
  // The default deviation of pi keeps such a piece from scoring well: even at distance 0 and
  // weight 1 it gets 1 / (1 + 2 * 2) = 0.2.
  if (piece.allowed == Direction::kUnset) return {};
  const TravelFit forward = fit(piece);
  const TravelFit backward = fit({piece.end, piece.start});
  if (piece.allowed == Direction::kEither) return forward.deviation > backward.deviation ? backward : forward;
  return piece.allowed == Direction::kForward ? forward : backward;
}

double RateCandidate(double distance, double deviation, double heading_weight) {
  const auto falling = [](double x) { return 1 / (1 + x * x); };
  // The factors multiply, so a piece must be both near and aligned. At 60 dots, 15 degrees and
  // weight 3 each factor is 1 / (1 + 0.25) = 0.8, and the score is 0.64.
  return falling(distance / kMatchRadius) * falling(heading_weight * deviation / (kMatchPi / 2));
}

bool IsSameJunction(DotPoint a, DotPoint b) {
  return std::abs(a.x - b.x) <= kJunctionTolerance && std::abs(a.y - b.y) <= kJunctionTolerance;
}

std::optional<DotPoint> FindJunction(const AlgorSegment& from, const AlgorSegment& to, DotPoint near, int radius) {
  std::optional<DotPoint> junction;
  bool at_start = false;
  bool at_end = false;
  for (const DotPoint end : {from.start, from.end}) {
    if (IsSameJunction(end, to.start)) {
      junction = to.start;
      at_start = true;
    }
    if (IsSameJunction(end, to.end)) {
      junction = to.end;
      at_end = true;
    }
  }
  // A one-way piece may be entered only at the end where its traffic begins. From (0, 0) to (50,
  // 0), a forward piece running from (90, 0) to (52, 0) touches within the tolerance, but with its
  // exit, so there is no junction. A `from` with direction kUnset is exempt.
  const bool wrong_way =
      (to.allowed == Direction::kForward && !at_start) || (to.allowed == Direction::kBackward && !at_end);
  if (!junction || (wrong_way && from.allowed != Direction::kUnset) || Distance(*junction, near) > radius)
    return std::nullopt;
  return junction;
}

}  // namespace wendomarix
