#pragma once

#include <string_view>

#include "art/shape.h"

namespace wendomarix::art {

/// The glyph of the icon font with that name ("local_gas_station"), in a square of `size` pixels. The glyphs are
/// drawn on a grid of 24 with a margin of about 2, so they are sharpest at 24 and 48.
/// Throws std::runtime_error for an unknown name.
Shape Icon(std::string_view name, Spot top_left, double size);

/// One line of ASCII text in the bold text font, `size` pixels to the em, beginning on the baseline at `start`.
Shape Lettering(std::string_view text, Spot start, double size);

}  // namespace wendomarix::art
