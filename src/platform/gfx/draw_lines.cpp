#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/gfx/draw_context.h"
#include "platform/gfx/span_filler.h"

namespace wendomarix {
namespace {

// In pen widths.
constexpr int kDashLength = 5;
constexpr int kDashPeriod = 9;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Interval {
  double low = -kInfinity;
  double high = kInfinity;

  /// Keeps the t for which `start + t * rate` lies from `min` to `max`.
  void Limit(double start, double rate, double min, double max) {
    if (rate == 0) {
      if (start < min || start > max) *this = {kInfinity, -kInfinity};
      return;
    }
    const auto [a, b] = std::minmax({(min - start) / rate, (max - start) / rate});
    *this = {std::max(low, a), std::min(high, b)};
  }
  bool IsEmpty() const { return low > high; }
};

/// A line as `start + t * step` for t from 0 to `length`, where a step is one pixel along the longer axis.
struct Segment {
  Segment(Point from, Point to) : x(from.x), y(from.y) {
    length = std::max(std::abs(to.x - x), std::abs(to.y - y));
    step_x = length > 0 ? (to.x - x) / length : 1;
    step_y = length > 0 ? (to.y - y) / length : 0;
  }

  /// The part that comes within `margin` of the area.
  Interval Near(const Rect& area, double margin) const {
    Interval part{0, length};
    part.Limit(x, step_x, area.left - margin, area.right + margin);
    part.Limit(y, step_y, area.top - margin, area.bottom + margin);
    return part;
  }

  double x, y, step_x, step_y, length;
};

int NearestPixel(double position) { return static_cast<int>(std::floor(position + 0.5)); }

/// `travelled` is the length of the polyline before this segment, which carries the dashes round its corners.
void DrawThin(Surface& target, const Rect& area, const Pen& pen, const Segment& segment, double travelled) {
  const Interval part = segment.Near(area, 1);
  if (part.IsEmpty()) return;
  const auto end = static_cast<std::int64_t>(std::min(segment.length, part.high + 1));
  for (auto t = static_cast<std::int64_t>(part.low); t < end; ++t) {
    if (pen.style == PenStyle::kDashed && (static_cast<std::int64_t>(travelled) + t) % kDashPeriod >= kDashLength)
      continue;
    const Point point{NearestPixel(segment.x + t * segment.step_x), NearestPixel(segment.y + t * segment.step_y)};
    if (area.Contains(point)) target.Row(point.y)[point.x] = pen.color.ToPixel();
  }
}

/// Fills all that lies within half the width of a part of the segment.
void FillCapsule(const SpanFiller& filler, const Segment& segment, Interval part, int width) {
  // An even width has its middle between two pixels.
  const double shift = width % 2 == 0 ? -0.5 : 0;
  const double radius = width / 2.0;
  const std::array x{segment.x + shift + part.low * segment.step_x, segment.x + shift + part.high * segment.step_x};
  const std::array y{segment.y + shift + part.low * segment.step_y, segment.y + shift + part.high * segment.step_y};
  const double step = std::hypot(segment.step_x, segment.step_y);
  const double along_x = segment.step_x / step;
  const double along_y = segment.step_y / step;

  const int end_row = filler.RowFrom(std::max(y[0], y[1]) + radius);
  for (int row = filler.RowFrom(std::min(y[0], y[1]) - radius); row < end_row; ++row) {
    Interval band;
    band.Limit((row - y[0]) * along_y, along_x, 0, (part.high - part.low) * step);
    band.Limit((row - y[0]) * along_x, -along_y, -radius, radius);
    Interval span = band.IsEmpty() ? Interval{kInfinity, -kInfinity} : Interval{x[0] + band.low, x[0] + band.high};
    for (const int end : {0, 1}) {
      const double reach_squared = radius * radius - (row - y[end]) * (row - y[end]);
      if (reach_squared < 0) continue;
      const double reach = std::sqrt(reach_squared);
      span = {std::min(span.low, x[end] - reach), std::max(span.high, x[end] + reach)};
    }
    filler.Fill(row, span.low, span.high);
  }
}

void DrawWide(const SpanFiller& filler, const Pen& pen, const Segment& segment, double travelled) {
  const Interval part = segment.Near(filler.Area(), pen.width);
  if (part.IsEmpty()) return;
  if (pen.style == PenStyle::kSolid) return FillCapsule(filler, segment, part, pen.width);

  const double period = static_cast<double>(kDashPeriod) * pen.width;
  const double first = part.low - std::fmod(travelled + part.low, period);
  for (int i = 0; first + i * period <= part.high; ++i) {
    // The round ends add one width to each dash.
    const double start = first + i * period;
    const Interval dash{std::max(start, part.low), std::min(start + (kDashLength - 1.0) * pen.width, part.high)};
    if (!dash.IsEmpty()) FillCapsule(filler, segment, dash, pen.width);
  }
}

}  // namespace

void DrawContext::DrawLine(Point from, Point to) { DrawPolyline(std::array{from, to}); }

void DrawContext::DrawPolyline(std::span<const Point> points) {
  const Pen& pen = state_.pen;
  const Rect area = DrawableArea();
  if (pen.style == PenStyle::kNone || area.IsEmpty()) return;
  const SpanFiller filler(*target_, area, Brush{pen.color});
  double travelled = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Segment segment(points[i - 1], points[i]);
    if (pen.width <= 1) {
      DrawThin(*target_, area, pen, segment, travelled);
    } else {
      DrawWide(filler, pen, segment, travelled);
    }
    travelled += segment.length;
  }
}

}  // namespace wendomarix
