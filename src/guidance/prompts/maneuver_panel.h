#pragma once

#include "foundation/settings/ini_settings.h"
#include "platform/gfx/draw_context.h"
#include "route/maneuvers/maneuver_list.h"

namespace wendomarix {

struct PanelColors {
  Color background;
  Color line;
  Color text;
  Color frame;
};

struct PanelCells {
  Rect pictogram;
  Rect distance;
  Rect name;

  /// Side by side across a strip; the name takes what is left.
  static PanelCells Across(const Rect& strip, int pictogram_width, int distance_width);
};

struct PanelStyle {
  PanelColors colors;
  PanelCells cells;
  DistanceUnits units = DistanceUnits::kKilometres;
  bool overlay = false;  ///< The background only tints what is there.
};

/// Like "999 m", "1.0 km", "985 y" or "1.0 mi".
Text ManeuverDistanceText(double distance_m, DistanceUnits units);

/// The sign of one maneuver: its pictogram, its distance (for the start, the heading) and its street. `distance_m` is
/// how far the vehicle is from it; without that, the distance from the maneuver before is shown. An index outside the
/// list draws nothing.
void DrawManeuverPanel(DrawContext& context, const ManeuverList& list, int index, const PanelStyle& style,
                       std::optional<double> distance_m = std::nullopt);

}  // namespace wendomarix
