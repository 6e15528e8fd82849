#pragma once

#include <optional>
#include <span>

#include "platform/gfx/geometry.h"

namespace wendomarix {

inline constexpr int kMaxLineWidth = 16;

/// The pixels that the centre of a line may touch. Unlike a Rect it includes all four bounds.
struct ClipBox {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
};

/// The part of a segment that lies in a clip box.
struct ClippedSegment {
  Point start;
  Point end;
  bool start_moved = false;
  bool end_moved = false;
};

/// Cuts a segment at the box, first in x, then in y. Gives nothing when it misses the box.
std::optional<ClippedSegment> ClipSegment(Point start, Point end, const ClipBox& box);

/// The direction of a non-zero vector in 128ths of a turn: 0 is right, 32 down, 64 left and 96 up.
int DirectionIndex(int dx, int dy);

/// The two ends of a wide line's cross-section, as offsets from its centre pixel.
struct LineEdges {
  Point first;  ///< Left of the direction of travel.
  Point second;
};

/// The edges of a line of up to kMaxLineWidth pixels. No offset passes 8; below a width of 2 both are the centre.
LineEdges EdgesOfLine(int width, int direction);

/// The offsets that round off the end of a line: the rings from `inner_half` to `outer_half` pixels around its centre.
/// Caps have a radius of 5 at most.
std::span<const Point> CapRings(int inner_half, int outer_half);

}  // namespace wendomarix
