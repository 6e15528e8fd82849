/*
 * Keeps one flag per cell, row after row, for marking and testing areas. SetRect and TestRect both
 * use Clipped, which turns a corner and a size into half-open ranges inside the grid.
 */
#include "display/occupancy_grid.h"

#include <algorithm>

namespace wendomarix {

void COccupancyGrid::Allocate(Size picture) {
  // Rounds down: a width of 803 pixels gives 200 cells, and the last three pixels have none.
  size_ = {std::max(picture.width >> kCellShift, 0), std::max(picture.height >> kCellShift, 0)};
  Fill(false);
}

void COccupancyGrid::Fill(bool taken) { cells_.assign(static_cast<std::size_t>(size_.width) * size_.height, taken); }

void COccupancyGrid::SetRect(Point corner, Size size, bool taken) {
  const Rect area = Clipped(corner, size);
  for (int y = area.top; y < area.bottom; ++y) {
    const auto row = cells_.begin() + y * size_.width;
    std::fill(row + area.left, row + area.right, taken);
  }
}

bool COccupancyGrid::TestRect(Point corner, Size size) const {
  const Rect area = Clipped(corner, size);
  for (int y = area.top; y < area.bottom; ++y) {
    const auto row = cells_.begin() + y * size_.width;
    if (std::find(row + area.left, row + area.right, true) != row + area.right) return true;
  }
  return false;
}

Rect COccupancyGrid::Clipped(Point corner, Size size) const {
  // A corner at 5 with size -3 covers cells 2 to 4. The braces make minmax return copies, not
  // references to temporaries.
  const auto [left, right] = std::minmax({corner.x, corner.x + size.width});
  const auto [top, bottom] = std::minmax({corner.y, corner.y + size.height});
  return {std::clamp(left, 0, size_.width), std::clamp(top, 0, size_.height), std::clamp(right, 0, size_.width),
          std::clamp(bottom, 0, size_.height)};
}

}  // namespace wendomarix
