#pragma once

#include <memory>

#include "platform/gfx/color.h"

namespace wendomarix {

class Surface;

enum class PenStyle { kSolid, kDashed, kNone };

/// Draws lines and outlines. Wide lines have round ends and corners.
struct Pen {
  Color color = kBlack;
  int width = 1;  ///< Anything below 1 draws as 1.
  PenStyle style = PenStyle::kSolid;

  static constexpr Pen None() { return {.style = PenStyle::kNone}; }
  bool operator==(const Pen&) const = default;
};

/// Fills shapes.
struct Brush {
  Color color = kWhite;
  std::shared_ptr<const Surface> tile;  ///< Takes the colour's place, repeated from the target's top left.
  bool fills = true;

  static Brush None() { return {.fills = false}; }
  bool operator==(const Brush&) const = default;
};

}  // namespace wendomarix
