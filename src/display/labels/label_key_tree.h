#pragma once

#include <cstdint>
#include <map>

#include "platform/gfx/geometry.h"

namespace wendomarix {

/// Remembers where each name was written, to keep it from being repeated close by.
class CLabelKeyTree {
 public:
  static constexpr std::size_t kCapacity = 2048;

  /// Forgets all names and sets the margins to zero.
  void Reset() { SetMargins({}); }
  /// Forgets all names and sets the gap, in pixels, that two labels of one name must keep.
  void SetMargins(Size margins);

  /// Notes a label of the name `key`. Refuses it, with false, when that name stands nearby or the tree is full.
  bool Insert(const Rect& box, std::uint32_t key);

 private:
  bool AreNear(const Rect& a, const Rect& b) const;

  std::multimap<std::uint32_t, Rect> boxes_;
  Size margins_;
};

}  // namespace wendomarix
