#pragma once

#include "foundation/raster/raster_canvas.h"

namespace wendomarix {

/// The raster in which a window puts its picture together before it copies it to the screen.
class COffscreenSurface : public CRasterCanvas {
 public:
  /// Replaces the picture. A side below 2 takes the screen's, and odd sides are rounded up.
  bool Create(Size size, Color fill);
  void Release() { Destroy(); }
};

}  // namespace wendomarix
