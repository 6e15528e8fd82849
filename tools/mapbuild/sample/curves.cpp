/*
 * Computes the shapes that the sample town is drawn with. All but the circle come from moving
 * points along or across a local heading, taken from the neighbours of a vertex, and rounding to
 * whole dots. Lines need at least two points, and those that give a heading must differ.
 */
#include "mapbuild/sample/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wendomarix::mapbuild {
namespace {

constexpr double kSampleMetres = 15;
constexpr double kToleranceMetres = 1;
constexpr int kCircleCorners = 20;
constexpr int kRoughStepMetres = 140;
constexpr double kRoughShares[] = {0.2, -0.7, -1, 0.1, 0.8, 0.3, 0.6, -0.5, -0.2, 1, 0.5, -0.9, -0.3};

DotPoint Rounded(double x, double y) { return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; }

/// From `from`, so far in the direction of `heading` and so far to the left of that.
DotPoint Moved(DotPoint from, DotSegment heading, double ahead, double left) {
  // Only the direction of `heading` counts, as its length is divided out. For a heading due east,
  // `left` is added to y.
  const double length = Distance(heading.start, heading.end);
  const double dx = (heading.end.x - heading.start.x) / length, dy = (heading.end.y - heading.start.y) / length;
  return Rounded(from.x + ahead * dx - left * dy, from.y + ahead * dy + left * dx);
}

/// At a vertex, the direction from the one before it to the one after it.
DotSegment HeadingAt(PolylineView line, size_t i) {
  const size_t last = line.size() - 1;
  // The joint of a closed line gets one heading for both its ends, so a curve has no kink there
  // and shifted ends still meet.
  if (line.front() == line.back() && (i == 0 || i == last)) return {line[last - 1], line[1]};
  return {line[i == 0 ? 0 : i - 1], line[std::min(i + 1, last)]};
}

}  // namespace

Polyline CurveThrough(PolylineView points) {
  Polyline curve = {points.front()};
  for (size_t i = 1; i < points.size(); ++i) {
    const DotPoint from = points[i - 1], to = points[i];
    const double length = Distance(from, to);
    // These are the inner control points of a cubic Bézier curve. The pieces before and after a
    // vertex use the same heading there, which makes them meet smoothly.
    const DotPoint leaving = Moved(from, HeadingAt(points, i - 1), length / 3, 0);
    const DotPoint arriving = Moved(to, HeadingAt(points, i), -length / 3, 0);
    // A piece of 40 metres gets 3 samples, at t = 1/3, 2/3 and 1; the last one is `to` itself.
    const int samples = static_cast<int>(std::ceil(length / kSampleMetres));
    for (int sample = 1; sample <= samples; ++sample) {
      const double t = static_cast<double>(sample) / samples, u = 1 - t;
      const auto cubic = [&](int DotPoint::*axis) {
        return u * u * u * from.*axis + 3 * u * u * t * leaving.*axis + 3 * u * t * t * arriving.*axis +
               t * t * t * to.*axis;
      };
      Extend(curve, Rounded(cubic(&DotPoint::x), cubic(&DotPoint::y)));
    }
  }
  return Simplified(curve, kToleranceMetres);
}

Polyline Roughened(PolylineView line, int amount) {
  const Polyline even = WithShortSteps(line, kRoughStepMetres);
  Polyline rough = even;
  // The ends stay put, so a closed line stays closed. With an amount of 10, point 1 has the share
  // -0.7 and moves 7 to the right.
  for (size_t i = 1; i + 1 < even.size(); ++i) {
    rough[i] = Moved(even[i], HeadingAt(even, i), 0, amount * kRoughShares[i % std::size(kRoughShares)]);
  }
  return rough;
}

Polyline Circle(DotPoint centre, int radius) {
  Polyline circle;
  for (int corner = 0; corner <= kCircleCorners; ++corner) {
    // The remainder gives the last corner the angle 0 again, so it equals the first exactly.
    const double angle = 2 * std::numbers::pi * (corner % kCircleCorners) / kCircleCorners;
    circle.push_back(Rounded(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
  }
  return circle;
}

DotPoint PointBeside(PolylineView line, double along, double left) {
  // On segments of 100 and 50, 120 along becomes 20 along the second. The last segment stays, so
  // larger values run on straight past the end, as negative ones do before the start.
  while (line.size() > 2 && along > Distance(line[0], line[1])) {
    along -= Distance(line[0], line[1]);
    line = line.subspan(1);
  }
  return Moved(line[0], {line[0], line[1]}, along, left);
}

Polyline Parallel(PolylineView line, double left) {
  Polyline parallel;
  for (size_t i = 0; i < line.size(); ++i) Extend(parallel, Moved(line[i], HeadingAt(line, i), 0, left));
  return parallel;
}

}  // namespace wendomarix::mapbuild
