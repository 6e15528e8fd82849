#pragma once

#include <optional>

#include "foundation/settings/ini_settings.h"
#include "platform/gfx/geometry.h"
#include "platform/os/text.h"

namespace wendomarix {

class DrawContext;

/// A row of dashes along the bottom of the view, each a round distance long.
struct ScaleBar {
  /// Nothing when the view covers less than one metre or yard.
  static std::optional<ScaleBar> For(int view_width, double view_metres, DistanceUnits units);

  Text label;  ///< The length of one dash.
  int dash_width = 0;
};

void DrawScaleBar(DrawContext& dc, const ScaleBar& bar, const Rect& view, bool day_colors);

}  // namespace wendomarix
