#pragma once

#include <vector>

#include "platform/gfx/color.h"

namespace wendomarix {

using Palette = std::vector<Color>;

inline constexpr int kLargestPalette = 256;

/// 256 colours: the twenty of the system, a colour cube and a ramp of greys.
const Palette& StdColorTable();

/// Black and white for up to 2 colours, the table's first and last eight for up to 16, else all of it.
Palette CreateStdPalette(int color_count);

}  // namespace wendomarix
