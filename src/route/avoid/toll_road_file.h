#pragma once

#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

/// The list of toll links that comes with a map.
class CTollRoadFile {
 public:
  /// A failure leaves the list empty. Of a file that ends early, the whole entries are kept.
  bool Load(const Path& path);

  int GetCount() const { return static_cast<int>(entries_.size()); }
  /// A link number + 1; 0 for an empty entry and for an index outside the list.
  int GetEntry(int index) const { return index >= 0 && index < GetCount() ? entries_[index] : 0; }

  /// The 0-based links of the entries that are not empty.
  std::vector<int> Links() const;

 private:
  std::vector<int> entries_;
};

}  // namespace wendomarix
