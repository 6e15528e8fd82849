#pragma once

#include "display/view/picture_view.h"
#include "platform/os/clock.h"

namespace wendomarix {

class CRasterCanvas;
class MapList;

/// What the stages of the renderer share during one call: what to draw, where, and for how long.
struct DrawCall {
  MapList& map;
  const PictureView& view;
  CRasterCanvas& raster;
  int budget_ms = 0;
  Tick start = TickCount();

  bool changed = false;    ///< Something was drawn.
  bool suspended = false;  ///< The time ran out; the next call goes on from there.

  /// Asked before each piece of work. Once it is true, the stage returns.
  bool Suspend() {
    suspended = static_cast<std::int32_t>(TicksSince(start)) > budget_ms;
    return suspended;
  }
};

}  // namespace wendomarix
