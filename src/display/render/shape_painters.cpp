/*
 * Draws the point symbols of styles, each by a small function that turns up to three sizes into
 * lines or a filled figure around a point. `GetShapePainter` finds the function by the shape
 * number, which is its place in `kPainters`.
 */
#include "display/render/shape_painters.h"

#include <array>
#include <vector>

#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

void DrawLines(DrawContext& dc, Point at, std::vector<Point> points) {
  // The points come as offsets from the symbol's centre; the copy is moved to the raster here.
  for (Point& point : points) point = point + at;
  dc.DrawPolyline(points);
}

Rect BoxAround(Point at, ShapeSizes sizes) { return Rect{-sizes.a, -sizes.b, sizes.a, sizes.b}.Moved(at); }

void DrawNoShape(DrawContext& /*dc*/, Point /*at*/, ShapeSizes /*sizes*/) {}

void DrawRectShape(DrawContext& dc, Point at, ShapeSizes sizes) { dc.DrawRectangle(BoxAround(at, sizes)); }

void DrawEllipseShape(DrawContext& dc, Point at, ShapeSizes sizes) { dc.DrawEllipse(BoxAround(at, sizes)); }

void DrawRoundRectShape(DrawContext& dc, Point at, ShapeSizes sizes) {
  dc.DrawRoundRect(BoxAround(at, sizes), {sizes.c, sizes.c});
}

void DrawTriangleShape(DrawContext& dc, Point at, ShapeSizes sizes) {
  const auto [a, b, c] = sizes;
  // Sizes 4, 3 and 5 at (10, 10) give the corners (6, 13), (14, 13) and (10, 5).
  dc.DrawPolygon(std::array{at + Point{-a, b}, at + Point{a, b}, at + Point{0, -c}});
}

void DrawTickShape(DrawContext& dc, Point at, ShapeSizes sizes) {
  // The corner of the tick lies on the point itself. Sizes 2 and 4 give (-2, -4), (0, 0), (4, -8).
  DrawLines(dc, at, {{-sizes.a, -2 * sizes.a}, {0, 0}, {sizes.b, -2 * sizes.b}});
}

void DrawCrossShape(DrawContext& dc, Point at, ShapeSizes sizes) {
  DrawLines(dc, at, {{-sizes.a, -sizes.b}, {sizes.a, sizes.b}});
  DrawLines(dc, at, {{sizes.a, -sizes.b}, {-sizes.a, sizes.b}});
}

void DrawArrowShape(DrawContext& dc, Point at, ShapeSizes sizes) {
  const Point head_base{-(3 * sizes.a / 7), -(3 * sizes.b / 7)};
  // A quarter of the shaft, turned by a right angle. Sizes 7 and 0 give a shaft from (-7, 0) and a
  // head through (-3, -1), (0, 0) and (-3, 1).
  const Point barb{sizes.b / 4, -(sizes.a / 4)};
  DrawLines(dc, at, {{-sizes.a, -sizes.b}, {0, 0}});
  DrawLines(dc, at, {head_base + barb, {0, 0}, head_base - barb});
}

void DrawTwoTrianglesShape(DrawContext& dc, Point at, ShapeSizes sizes) {
  const auto [a, b, c] = sizes;
  // The first corner is repeated because a polyline does not close itself.
  DrawLines(dc, at, {{-a, b}, {a, b}, {0, -c}, {-a, b}});
  DrawLines(dc, at, {{-a, -b}, {a, -b}, {0, c}, {-a, -b}});
}

void DrawBoxedPlusShape(DrawContext& dc, Point at, ShapeSizes sizes) {
  const int a = sizes.a;
  DrawLines(dc, at, {{-a, -a}, {-a, a}, {a, a}, {a, -a}, {-a, -a}});
  DrawLines(dc, at, {{0, -sizes.b}, {0, sizes.b}});
  DrawLines(dc, at, {{-sizes.b, 0}, {sizes.b, 0}});
}

// The order is the shape number that styles store, so new painters belong at the end.
constexpr std::array<ShapePainter, 10> kPainters{
    DrawNoShape,   DrawRectShape,  DrawEllipseShape, DrawRoundRectShape,    DrawTriangleShape,
    DrawTickShape, DrawCrossShape, DrawArrowShape,   DrawTwoTrianglesShape, DrawBoxedPlusShape};

}  // namespace

ShapePainter GetShapePainter(int shape) {
  return shape >= 0 && shape < std::ssize(kPainters) ? kPainters[shape] : DrawNoShape;
}

}  // namespace wendomarix
