/*
 * Stores the box of each accepted label under its name's key and refuses a new box too close to
 * one with the same key.
 */
#include "display/labels/label_key_tree.h"

#include <algorithm>
#include <cstdlib>

namespace wendomarix {

void CLabelKeyTree::SetMargins(Size margins) {
  margins_ = {std::abs(margins.width), std::abs(margins.height)};
  boxes_.clear();
}

bool CLabelKeyTree::Insert(const Rect& box, std::uint32_t key) {
  if (boxes_.size() >= kCapacity) return false;
  const auto [first, last] = boxes_.equal_range(key);
  if (std::any_of(first, last, [&](const auto& entry) { return AreNear(entry.second, box); })) return false;
  boxes_.emplace(key, box);
  return true;
}

bool CLabelKeyTree::AreNear(const Rect& a, const Rect& b) const {
  // A negative gap means overlap. Both gaps must be under their margins: with margins of 80, boxes
  // 70 apart across and level with each other are near, but at 80 apart they are not.
  const int gap_x = std::max(a.left, b.left) - std::min(a.right, b.right);
  const int gap_y = std::max(a.top, b.top) - std::min(a.bottom, b.bottom);
  return gap_x < margins_.width && gap_y < margins_.height;
}

}  // namespace wendomarix
