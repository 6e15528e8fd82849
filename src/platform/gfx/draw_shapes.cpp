/*
 * Fills and outlines shapes row by row, handing each stretch of a row to a SpanFiller. Polygons
 * gather the crossings of their edges for each row, while DrawRectangle and DrawEllipse are
 * special cases of DrawRoundRect. DrawableArea is empty without a target, so testing it also
 * guards the uses of `target_` here.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gfx/draw_context.h"
#include "platform/gfx/span_filler.h"

namespace wendomarix {
namespace {

struct Span {
  double left = 0;
  double right = 0;
};

/// A rectangle with elliptical corners, as the edges of its pixels lie.
struct RoundedBox {
  double left, top, right, bottom;
  double radius_x, radius_y;

  // A negative amount grows the box and its radii. A large positive one can turn the box inside
  // out, and Row then returns nothing.
  RoundedBox Inset(double by) const {
    return {left + by, top + by, right - by, bottom - by, std::max(0.0, radius_x - by), std::max(0.0, radius_y - by)};
  }

  std::optional<Span> Row(int y) const {
    if (y < top || y >= bottom || left >= right) return std::nullopt;
    // How far the row lies beyond the centre of the corner's ellipse. With top -0.5 and radii of
    // 4, row 0 is 3.5 beyond it: the share is 0.875 and the indent about 2.06.
    const double into_corner = std::max(top + radius_y - y, y - (bottom - radius_y));
    if (into_corner <= 0 || radius_y <= 0) return Span{left, right};
    const double share = into_corner / radius_y;
    const double indent = radius_x * (1 - std::sqrt(std::max(0.0, 1 - share * share)));
    return Span{left + indent, right - indent};
  }
};

void FillPolygon(const SpanFiller& filler, std::span<const Point> points) {
  // Kept between calls: a map has thousands of small polygons a frame.
  thread_local std::vector<std::vector<double>> crossings;
  crossings.resize(std::max<std::size_t>(crossings.size(), filler.Area().bottom));

  int first_row = filler.Area().bottom;
  int end_row = 0;
  Point previous = points.back();
  for (const Point point : points) {
    const Point upper = previous.y < point.y ? previous : point;
    const Point lower = previous.y < point.y ? point : previous;
    previous = point;
    const int begin = filler.RowFrom(upper.y);
    const int end = filler.RowFrom(lower.y);
    // Rows stop short of the lower end, so a corner where one edge hands over to the next counts
    // once. Level edges drop out here, before the division by their height.
    if (begin >= end) continue;
    const double slope = (static_cast<double>(lower.x) - upper.x) / (static_cast<double>(lower.y) - upper.y);
    for (int y = begin; y < end; ++y) crossings[y].push_back(upper.x + (static_cast<double>(y) - upper.y) * slope);
    first_row = std::min(first_row, begin);
    end_row = std::max(end_row, end);
  }
  for (int y = first_row; y < end_row; ++y) {
    std::vector<double>& row = crossings[y];
    std::ranges::sort(row);
    // Even-odd rule: crossings at 2, 5, 8 and 9 fill 2 to 5 and 8 to 9.
    for (std::size_t i = 0; i + 1 < row.size(); i += 2) filler.Fill(y, row[i], row[i + 1]);
    // The next call relies on finding the row empty; its memory is kept.
    row.clear();
  }
}

}  // namespace

Rect DrawContext::DrawableArea() const {
  if (!target_) return {};
  return state_.clip ? state_.clip->Intersection(target_->Bounds()) : target_->Bounds();
}

void DrawContext::SetPixel(Point point, Color color) {
  if (DrawableArea().Contains(point)) target_->SetPixel(point, color);
}

void DrawContext::FillRect(const Rect& rect, const Brush& brush) {
  const Rect area = rect.Intersection(DrawableArea());
  if (area.IsEmpty() || !brush.fills) return;
  const SpanFiller filler(*target_, area, brush);
  for (int y = area.top; y < area.bottom; ++y) filler.Fill(y, area.left, area.right);
  target_->Texts().Erase(area);
}

void DrawContext::DrawPolygon(std::span<const Point> points) {
  if (points.size() < 2 || DrawableArea().IsEmpty()) return;
  if (state_.brush.fills) FillPolygon(SpanFiller(*target_, DrawableArea(), state_.brush), points);
  DrawPolyline(points);
  DrawLine(points.back(), points.front());
}

void DrawContext::DrawEllipse(const Rect& bounds) {
  constexpr int kAsRoundAsPossible = std::numeric_limits<int>::max();
  // DrawRoundRect limits the corner to the size of the box.
  DrawRoundRect(bounds, {kAsRoundAsPossible, kAsRoundAsPossible});
}

void DrawContext::DrawRoundRect(const Rect& rect, Size corner) {
  if (DrawableArea().IsEmpty()) return;
  // Pixel centres lie on whole numbers, hence the half. The braces pick the minmax that returns
  // values; the two-argument form would return references to temporaries that are gone by the next
  // line.
  const auto [left, right] = std::minmax({rect.left - 0.5, rect.right - 0.5});
  const auto [top, bottom] = std::minmax({rect.top - 0.5, rect.bottom - 0.5});
  const RoundedBox shape{left,
                         top,
                         right,
                         bottom,
                         std::clamp<double>(corner.width, 0, right - left) / 2,
                         std::clamp<double>(corner.height, 0, bottom - top) / 2};

  // A wide pen straddles the outermost row of pixels.
  const int pen_width = state_.pen.style == PenStyle::kNone ? 0 : std::max(1, state_.pen.width);
  const int overhang = pen_width / 2;
  // A pen of 3 overhangs by 1: with the left edge at -0.5, `outer` starts at -1.5 and `inner` at
  // 1.5, which covers pixels -1, 0 and 1. Without a pen both equal the shape.
  const RoundedBox outer = shape.Inset(-overhang);
  const RoundedBox inner = outer.Inset(pen_width);
  const SpanFiller outline(*target_, DrawableArea(), Brush{state_.pen.color});
  const SpanFiller filling(*target_, DrawableArea(), state_.brush);
  for (int y = outline.RowFrom(outer.top); y < outline.RowFrom(outer.bottom); ++y) {
    const std::optional<Span> whole = outer.Row(y);
    if (!whole) continue;
    // Where the inside has no such row, this empty span at the left edge lets the second outline
    // span cover the whole row.
    const Span inside = inner.Row(y).value_or(Span{whole->left, whole->left});
    if (state_.brush.fills) filling.Fill(y, inside.left, inside.right);
    outline.Fill(y, whole->left, inside.left);
    outline.Fill(y, inside.right, whole->right);
  }
}

}  // namespace wendomarix
