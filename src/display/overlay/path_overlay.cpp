/*
 * Draws a path in two passes, first white and then a thinner blue, so that a white rim stays
 * visible around all of it. The points are projected once, and the arrowhead is derived from the
 * projected points, so its size is in pixels and does not depend on the zoom.
 */
#include "display/overlay/path_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/raster/raster_canvas.h"

namespace wendomarix {
namespace {

struct Widths {
  int inner;
  int outer;
};

struct PathPass {
  Color color;
  Widths line;
  Widths first_dot;
  Widths other_dots;
};

constexpr PathPass kPasses[] = {
    {kWhite, {2, 6}, {8, 16}, {6, 10}},
    {Color::FromRgb(0x0000FF), {0, 2}, {0, 8}, {0, 6}},
};

constexpr double kArrowLength = 10;
constexpr double kArrowHalfWidth = 5;

/// Barb, tip, barb; empty when the path has no direction.
std::vector<Point> Arrowhead(std::span<const Point> points) {
  const Point tip = points.back();
  // Points equal to the tip are passed over, because a zero length would leave no direction to
  // divide by.
  const auto before = std::find_if(points.rbegin(), points.rend(), [tip](Point point) { return point != tip; });
  if (before == points.rend()) return {};

  const Point along = tip - *before;
  const double length = std::hypot(along.x, along.y);
  const double x = along.x / length;
  const double y = along.y / length;
  // For a tip at (20, 0) reached from (0, 0) the barbs are (10, 5) and (10, -5).
  const auto barb = [&](double aside) {
    return Point{static_cast<int>(tip.x - kArrowLength * x - aside * y),
                 static_cast<int>(tip.y - kArrowLength * y + aside * x)};
  };
  return {barb(kArrowHalfWidth), tip, barb(-kArrowHalfWidth)};
}

}  // namespace

void DrawPath(CRasterCanvas& raster, const ViewTransform& transform, std::span<const DotPoint> path) {
  if (path.size() < 2) return;
  std::vector<Point> points;
  for (const DotPoint dots : path) points.push_back(transform.ToRaster(dots));
  const std::vector<Point> arrowhead = Arrowhead(points);

  // The colours are the outer loop. If each dot got both colours at once, the white of a later dot
  // could cover blue that is already there.
  for (const PathPass& pass : kPasses) {
    raster.SetLineStyle(pass.line.inner, pass.line.outer, pass.color);
    raster.DrawPolyline(points);
    raster.DrawPolyline(arrowhead);
    // The last point gets no dot, since the arrowhead marks it.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Widths dot = i == 0 ? pass.first_dot : pass.other_dots;
      raster.SetLineStyle(dot.inner, dot.outer, pass.color);
      // A dot is a segment one pixel long, and the wide line style gives it its size.
      raster.DrawWideSegment(points[i], points[i] + Point{0, 1});
    }
  }
}

}  // namespace wendomarix
