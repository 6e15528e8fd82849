/*
 * Draws one entry of a maneuver list as three framed cells and words the distances.
 * DrawManeuverPanel saves the context's state, lays the background, and then puts the pictogram,
 * the two texts and the frames over it. The caller supplies the cells, for instance from
 * PanelCells::Across, and the distance still to drive, if known.
 */
#include "guidance/prompts/maneuver_panel.h"

#include <algorithm>
#include <array>

#include "foundation/drawing/gdi_cache.h"
#include "foundation/interface/texts.h"
#include "guidance/prompts/pictogram.h"
#include "platform/os/format.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

// In metres for both unit systems. At 999.4 the short form still gives "999 m"; at 999.6 it would
// give "1000 m", so the long form takes over with "1.0 km".
constexpr double kLongestShortDistanceM = 999.5;
constexpr double kKilometresPerMile = 1.609;
constexpr double kYardsPerMetre = 1.094;

// Sectors count anticlockwise from north in steps of 45 degrees, so 2 is west and 6 is east.
// Others give an empty text.
Text HeadingText(int sector) {
  constexpr std::array<TextView, 8> kKeys = {u"IDS_COMMON_NORTH", u"IDS_COMMON_NW",    u"IDS_COMMON_WEST",
                                             u"IDS_COMMON_SW",    u"IDS_COMMON_SOUTH", u"IDS_COMMON_SE",
                                             u"IDS_COMMON_EAST",  u"IDS_COMMON_NE"};
  return sector >= 0 && sector < std::ssize(kKeys) ? GetStdMsgParms(kKeys[sector]) : Text();
}

void DrawBackground(DrawContext& context, const PanelStyle& style) {
  const auto& [pictogram, distance, name] = style.cells;
  if (!style.overlay) {
    for (const Rect& cell : {pictogram, name, distance})
      context.FillRect(cell, Rk_CreateSolidBrush(style.colors.background));
    return;
  }
  const Rect all{std::min({pictogram.left, distance.left, name.left}),
                 std::min({pictogram.top, distance.top, name.top}),
                 std::max({pictogram.right, distance.right, name.right}),
                 std::max({pictogram.bottom, distance.bottom, name.bottom})};
  const Surface tint(all.GetSize(), style.colors.background);
  context.BlitAnd(all.TopLeft(), tint, tint.Bounds());
}

/// A word that is wider than its cell is cut off there.
void DrawCellText(DrawContext& context, const Rect& cell, TextView text) {
  const ScopedDrawState saved(context);
  context.SetClip(cell.Intersection(context.DrawableArea()));
  DrawCenteredText(context, cell, text, CentreIn::kFullWidth, FontChoice::kManeuverLarge);
}

}  // namespace

// A strip from 0 to 200 with widths 40 and 60 is cut at 40 and 100. Nothing is clamped, so both
// widths together must fit in the strip.
PanelCells PanelCells::Across(const Rect& strip, int pictogram_width, int distance_width) {
  const int first = strip.left + pictogram_width;
  const int second = first + distance_width;
  return {{strip.left, strip.top, first, strip.bottom},
          {first, strip.top, second, strip.bottom},
          {second, strip.top, strip.right, strip.bottom}};
}

Text ManeuverDistanceText(double distance_m, DistanceUnits units) {
  const bool metric = units == DistanceUnits::kKilometres;
  // The limit is in metres here too, so yards run up to "1093 y" and miles start at "0.6 mi".
  if (distance_m > kLongestShortDistanceM)
    return metric ? FormatText("{:.1f} km", distance_m / 1000)
                  : FormatText("{:.1f} mi", distance_m / 1000 / kKilometresPerMile);
  return metric ? FormatText("{:.0f} m", distance_m) : FormatText("{:.0f} y", distance_m * kYardsPerMetre);
}

void DrawManeuverPanel(DrawContext& context, const ManeuverList& list, int index, const PanelStyle& style,
                       std::optional<double> distance_m) {
  if (!list.Has(index)) return;
  const Maneuver& maneuver = list[index];
  const PanelCells& cells = style.cells;
  const ScopedDrawState saved(context);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  // Set before the pictogram is drawn, because the stop sign's word takes this colour as well.
  context.SetTextColor(style.colors.text);
  DrawBackground(context, style);

  // Half the shorter side: a cell of 50 by 40 gives 20, and so a centred square of 40.
  const int half = std::min(cells.pictogram.Width(), cells.pictogram.Height()) / 2;
  // The last entry shows the ring while the vehicle's distance to it is given, otherwise the sign
  // of its own code.
  const ManeuverCode code = index == list.Count() - 1 && distance_m ? kDestinationRingCode : maneuver.word.Code();
  DrawManeuverPictogram(context, code, maneuver.roundabout.value_or(RoundaboutShape{}).exit_turn_value,
                        Rect::At(cells.pictogram.Centre(), {}).Inset(-half, -half), style.colors.line,
                        style.colors.background);

  // In the first entry the distance field holds a heading sector, not metres, so a given
  // distance_m is not used there.
  const Text distance = index == 0 ? HeadingText(maneuver.distance)
                                   : ManeuverDistanceText(distance_m.value_or(maneuver.distance), style.units);
  DrawCellText(context, cells.distance, distance);
  DrawCellText(context, cells.name.Inset(1, 0), maneuver.name);

  context.SetPen(Rk_CreatePen(PenStyle::kSolid, 1, style.colors.frame));
  for (const Rect& cell : {cells.pictogram, cells.distance, cells.name}) DrawRectOutline(context, cell);
}

}  // namespace wendomarix
