#pragma once

#include "platform/gfx/geometry.h"

namespace wendomarix {

class DrawContext;

/// The three sizes of a style's point symbol, in pixels. What each means depends on the shape.
struct ShapeSizes {
  int a = 0;
  int b = 0;
  int c = 0;
};

/// Draws a symbol around `at` with the context's pen and brush.
using ShapePainter = void (*)(DrawContext& dc, Point at, ShapeSizes sizes);

/// The painter of a style's shape number. That of an unknown number draws nothing.
ShapePainter GetShapePainter(int shape);

}  // namespace wendomarix
