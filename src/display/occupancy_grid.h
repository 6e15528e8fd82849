#pragma once

#include <vector>

#include "platform/gfx/geometry.h"

namespace wendomarix {

/// Records which parts of a picture are taken, so that labels and icons do not cover each other.
///
/// Areas are given in cells, as a corner and a size. A negative size reaches left or up from the corner, and whatever
/// lies outside the grid is always free.
class COccupancyGrid {
 public:
  /// A cell stands for a square of 2^kCellShift pixels.
  static constexpr int kCellShift = 2;

  /// The cell that holds a pixel.
  static Point CellAt(Point pixel) { return {pixel.x >> kCellShift, pixel.y >> kCellShift}; }
  /// The cells that an area of so many pixels is taken to need.
  static Size CellsFor(Size pixels) { return {(pixels.width >> kCellShift) + 1, (pixels.height >> kCellShift) + 1}; }

  /// Makes a free grid for a picture of the given size in pixels.
  void Allocate(Size picture);
  void Fill(bool taken);

  void SetRect(Point corner, Size size, bool taken = true);
  /// Whether any cell of the area is taken.
  bool TestRect(Point corner, Size size) const;

 private:
  Rect Clipped(Point corner, Size size) const;

  Size size_;
  std::vector<bool> cells_;
};

}  // namespace wendomarix
