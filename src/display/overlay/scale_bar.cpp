/*
 * Chooses a round distance that fits a few times into the width of the view, and draws it as
 * alternating dashes with a label above. `For` does the arithmetic and yields the label and the
 * dash width in pixels, while `DrawScaleBar` only lays these out along the bottom edge.
 */
#include "display/overlay/scale_bar.h"

#include <array>

#include "platform/gfx/draw_context.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

constexpr double kMetresPerYard = 0.9144;
constexpr int kMetresPerKilometre = 1000;
constexpr int kYardsPerMile = 1760;
/// Round numbers of yards are read as miles by this measure, and their dashes are shortened to match.
constexpr int kRoundYardsPerMile = 2000;
// This is 1760 / 2000: a dash of 2000 yards is labelled 1 mi, so it is drawn only 1760 yards long.
constexpr double kMileDashFactor = 0.88;
constexpr int kShortestDash = 2;

constexpr int kDashThickness = 4;
constexpr Pen kDarkDash{Color::FromRgb(0x800000), kDashThickness};
constexpr Pen kLightDash{kWhite, kDashThickness};
constexpr Pen kFramePen{Color::FromRgb(0x736B60)};
constexpr Color kDayLabelBackground = Color::FromRgb(0x98AAD5);
constexpr Color kNightLabelBackground = Color::FromRgb(0x283346);
constexpr Color kNightLabelText = Color::FromRgb(0x00FF00);

/// A round length of which a few fit into `length`.
std::int64_t DashLength(std::int64_t length, bool imperial) {
  // `power` becomes the largest power of ten not above `length`. Then 700 gives 200, 450 gives
  // 100, 250 gives 50, 180 gives 40 and 120 gives 20.
  std::int64_t power = 1;
  while (power * 10 <= length) power *= 10;
  if (length >= 6 * power) return 2 * power;
  if (length > 3 * power) return power;
  // Yards use 6 here because 6000 yards read as exactly 3 miles, while 5000 would not give a whole
  // number.
  if (length > 2 * power) return (imperial ? 6 : 5) * power / 10;
  return (2 * length > 3 * power ? 4 : 2) * power / 10;
}

}  // namespace

std::optional<ScaleBar> ScaleBar::For(int view_width, double view_metres, DistanceUnits units) {
  const bool imperial = units == DistanceUnits::kMiles;
  const auto length = static_cast<std::int64_t>(imperial ? view_metres / kMetresPerYard : view_metres);
  // The length is already cut to a whole number, so this also keeps zero out of the division
  // below.
  if (length <= 0) return std::nullopt;

  const std::int64_t dash = DashLength(length, imperial);
  const auto bar = [&](Text label, double factor = 1.0) {
    // For a view 400 pixels wide that covers 1000 metres, the dash is 200 metres and 80 pixels
    // wide.
    const double width = factor * view_width * static_cast<double>(dash) / static_cast<double>(length);
    return ScaleBar{std::move(label), std::max(static_cast<int>(width), kShortestDash)};
  };
  if (imperial) {
    return dash < kYardsPerMile ? bar(FormatText("{} y", dash))
                                : bar(FormatText("{} mi", dash / kRoundYardsPerMile), kMileDashFactor);
  }
  return bar(dash < kMetresPerKilometre ? FormatText("{} m", dash) : FormatText("{} km", dash / kMetresPerKilometre));
}

void DrawScaleBar(DrawContext& dc, const ScaleBar& bar, const Rect& view, bool day_colors) {
  const ScopedDrawState restore(dc);
  dc.SetFont(Font());
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
  dc.SetBackgroundColor(day_colors ? kDayLabelBackground : kNightLabelBackground);
  dc.SetTextColor(day_colors ? kBlack : kNightLabelText);
  const Size size = dc.MeasureText(bar.label);
  // The label stands directly on the dashes, at the left edge.
  const Rect box = Rect::At({view.left, view.bottom - size.height - kDashThickness}, size);
  dc.DrawText(bar.label, box.TopLeft());

  // The line runs through the middle of the pen's thickness, so the dashes end at the bottom of
  // the view.
  const int y = view.bottom - kDashThickness / 2;
  bool dark = true;
  // The dash width must be above zero or the loop would not end; `For` gives at least two.
  for (int x = view.left; x < view.right; x += bar.dash_width, dark = !dark) {
    dc.SetPen(dark ? kDarkDash : kLightDash);
    dc.DrawLine({x, y}, {std::min(x + bar.dash_width, view.right), y});
  }

  dc.SetPen(kFramePen);
  // The frame runs over the top of the label, down its right side and on along the dashes to the
  // right edge.
  dc.DrawPolyline(std::array<Point, 4>{
      {{box.left, box.top - 1}, {box.right, box.top - 1}, {box.right, box.bottom - 1}, {view.right, box.bottom - 1}}});
}

}  // namespace wendomarix
