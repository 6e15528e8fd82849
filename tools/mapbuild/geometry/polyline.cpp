/*
 * Measures, cuts and thins lines of whole-numbered dots. Positions along a line are lengths from
 * its first point: `NearestApproach` yields one and `VertexAt` turns one into a vertex index. New
 * dots come from `Between`, so they are rounded and may lie slightly off the original segment.
 */
#include "mapbuild/geometry/polyline.h"

#include <algorithm>
#include <cmath>

namespace wendomarix::mapbuild {

void Include(DotBox& box, DotPoint dot) {
  box = box.IsEmpty() ? DotBox::Spanning(dot, dot)
                      : DotBox{std::min(box.min_x, dot.x), std::max(box.max_x, dot.x), std::min(box.min_y, dot.y),
                               std::max(box.max_y, dot.y)};
}

DotBox BoxOf(PolylineView line) {
  DotBox box;
  for (const DotPoint dot : line) Include(box, dot);
  return box;
}

int LongerSide(const DotBox& box) { return std::max(box.max_x - box.min_x, box.max_y - box.min_y); }

double Length(PolylineView line) {
  double length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

DotPoint Between(DotPoint a, DotPoint b, double share) {
  const auto between = [share](int from, int to) {
    // Halves go up on both sides of zero: -2.5 becomes -2, just as 2.5 becomes 3. Rounding away
    // from zero would treat negative dots differently.
    return static_cast<int>(std::floor(from + (to - from) * share + 0.5));
  };
  return {between(a.x, b.x), between(a.y, b.y)};
}

void Extend(Polyline& line, DotPoint dot) {
  if (line.empty() || line.back() != dot) line.push_back(dot);
}

Approach NearestApproach(PolylineView line, DotPoint point) {
  Approach nearest{.distance = INFINITY};
  double passed = 0;
  for (size_t i = 1; i < line.size(); ++i) {
    const SegmentProjection projection = ProjectPointOnSegmentDbl(point, line[i - 1], line[i]);
    if (projection.distance < nearest.distance) {
      nearest = {projection.distance, passed + Distance(line[i - 1], projection.foot), projection.side};
    }
    passed += Distance(line[i - 1], line[i]);
  }
  return nearest;
}

size_t VertexAt(Polyline& line, double along, double tolerance) {
  for (size_t next = 1; next < line.size(); ++next) {
    const double length = Distance(line[next - 1], line[next]);
    if (along > length) {
      along -= length;
      continue;
    }
    const DotPoint dot = Between(line[next - 1], line[next], along / length);
    const bool is_last = next + 1 == line.size();
    // Index 0 means failure, so the line's first point is never offered as a match. On (0,0),
    // (10,0), (20,0) with `along` 13, the first segment uses up 10 and the dot is (13,0): a
    // tolerance of 5 gives vertex 1, while 2 inserts the dot at index 2.
    if (next > 1 && Distance(dot, line[next - 1]) <= tolerance) return next - 1;
    if (!is_last && Distance(dot, line[next]) <= tolerance) return next;
    if (dot == line[next - 1] || dot == line[next]) return 0;
    line.insert(line.begin() + static_cast<std::ptrdiff_t>(next), dot);
    return next;
  }
  return 0;
}

Polyline WithShortSteps(PolylineView line, int max_step) {
  Polyline result = {line.front()};
  for (size_t i = 1; i < line.size(); ++i) {
    const DotPoint from = line[i - 1], to = line[i];
    // Rounds up: a step of 300 with a limit of 127 gives 426 / 127 = 3 parts of 100. A repeated
    // dot gives no steps and so disappears.
    const int steps = (std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + max_step - 1) / max_step;
    for (int step = 1; step <= steps; ++step) result.push_back(Between(from, to, static_cast<double>(step) / steps));
  }
  return result;
}

Polyline Simplified(PolylineView line, double tolerance) {
  Polyline result = {line.front()};
  size_t from = 0;
  // `pending` is a stack of end points still to be reached from `from`, the last vertex kept. A
  // vertex too far off the straight segment becomes a nearer end to reach first; otherwise the end
  // is kept and the search moves on from there. Inner indices start at 1 or more, so 0 can stand
  // for no such vertex.
  for (std::vector<size_t> pending = {line.size() - 1}; !pending.empty();) {
    const size_t to = pending.back();
    size_t farthest = 0;
    double greatest = tolerance;
    for (size_t i = from + 1; i < to; ++i) {
      const double distance = ProjectPointOnSegmentDbl(line[i], line[from], line[to]).distance;
      if (distance > greatest) farthest = i, greatest = distance;
    }
    if (farthest != 0) {
      pending.push_back(farthest);
    } else {
      Extend(result, line[to]);
      from = to;
      pending.pop_back();
    }
  }
  return result;
}

}  // namespace wendomarix::mapbuild
