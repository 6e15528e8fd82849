#include "platform/gfx/smooth_shapes.h"

#include <algorithm>
#include <cmath>

namespace wendomarix {
namespace {

constexpr double kSymbolStrokeWidth = 1.5;

/// `distance(x, y)` tells how far the middle of a pixel lies outside the shape; it is negative inside.
template <typename Distance>
void FillByDistance(DrawContext& context, const Rect& bounds, Color color, Distance distance) {
  const Rect area = bounds.Intersection(context.DrawableArea());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      Pixel& pixel = context.Target()->Row(y)[x];
      const double coverage = std::clamp(0.5 - distance(x, y), 0.0, 1.0);
      pixel = Blend(Color::FromPixel(pixel), color, static_cast<int>(coverage * 255)).ToPixel();
    }
  }
}

double DistanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from;
  const Point offset = point - from;
  const double squared_length = std::max(1, along.x * along.x + along.y * along.y);
  const double share = std::clamp((offset.x * along.x + offset.y * along.y) / squared_length, 0.0, 1.0);
  return std::hypot(offset.x - share * along.x, offset.y - share * along.y);
}

}  // namespace

void FillSmoothRoundRect(DrawContext& context, const Rect& rect, double radius, Color color) {
  FillByDistance(context, rect, color, [&](int x, int y) {
    const double dx = std::max({rect.left + radius - x - 0.5, x + 0.5 - rect.right + radius, 0.0});
    const double dy = std::max({rect.top + radius - y - 0.5, y + 0.5 - rect.bottom + radius, 0.0});
    return std::sqrt(dx * dx + dy * dy) - radius;
  });
}

void DrawSmoothRoundRect(DrawContext& context, const Rect& rect, double radius, Color fill, Color edge) {
  FillSmoothRoundRect(context, rect, radius, edge);
  FillSmoothRoundRect(context, rect.Inset(1, 1), std::max(1.0, radius - 1), fill);
}

void DrawSmoothStroke(DrawContext& context, Point origin, std::initializer_list<Point> points, double width,
                      Color color) {
  int reach = 0;
  for (const Point point : points) reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
  reach += static_cast<int>(width) + 1;
  FillByDistance(context, Rect::At(origin, {}).Inset(-reach, -reach), color, [&](int x, int y) {
    double nearest = reach;
    for (const Point* point = points.begin(); point + 1 < points.end(); ++point)
      nearest = std::min(nearest, DistanceToSegment(Point{x, y} - origin, point[0], point[1]));
    return nearest - width / 2;
  });
}

void DrawChevron(DrawContext& context, Point centre, Pointing pointing, Color color) {
  const int sign = pointing == Pointing::kDown || pointing == Pointing::kRight ? 1 : -1;
  const auto place = [&](int across, int ahead) {
    return pointing == Pointing::kUp || pointing == Pointing::kDown ? Point{across, ahead * sign}
                                                                    : Point{ahead * sign, across};
  };
  DrawSmoothStroke(context, centre, {place(-3, -1), place(0, 2), place(3, -1)}, kSymbolStrokeWidth, color);
}

void DrawCheckMark(DrawContext& context, Point centre, Color color) {
  DrawSmoothStroke(context, centre, {{-3, 0}, {-1, 2}, {3, -2}}, kSymbolStrokeWidth, color);
}

}  // namespace wendomarix
