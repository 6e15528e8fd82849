#pragma once

#include "platform/gfx/surface.h"

namespace wendomarix {

/// The pictures that are part of the program itself, whatever the skin.
enum class ResourceBitmap {
  kVehicleHeadingUp = 229,  ///< 31 x 31.
  kVehicleWithoutFix = 230,
  kVehicleNorthUp = 232,    ///< An empty dial; the heading arrow is drawn over it.
  kDestinationArrow = 234,  ///< It points at the middle of its bottom edge.
  kPositionPin = 236,       ///< 27 x 27.
};

inline constexpr Point kPositionPinTip{7, 23};
inline constexpr Color kVehicleColor = Color::FromRgb(0xA000A0);

/// The colour of its pixel (0, 0) is the transparent one.
Surface LoadResourceBitmap(ResourceBitmap id);

}  // namespace wendomarix
