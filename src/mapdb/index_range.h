#pragma once

#include <cstdint>

namespace wendomarix {

/// Indexes or keys from `first` to `last`, both included.
struct IndexRange {
  std::int64_t first = 0;
  std::int64_t last = -1;

  bool operator==(const IndexRange&) const = default;
};

/// Bisects a table that is read in place: the first index for which `is_before` is false, or one past the last.
template <typename Predicate>
std::int64_t PartitionPoint(IndexRange range, Predicate is_before) {
  std::int64_t low = range.first;
  for (std::int64_t high = range.last + 1; low < high;) {
    const std::int64_t middle = (low + high) / 2;
    if (is_before(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace wendomarix
