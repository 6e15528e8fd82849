#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "platform/os/bytes.h"

namespace wendomarix {

/// The index of an element of `table` whose `key_of` compares equal to the key. `compare(element's key, key)` answers
/// below, at or above 0. The table may be sorted either way: its first and last element tell which.
template <typename Key, typename Table, typename Compare, typename KeyOf = std::identity>
std::optional<int> BinarySearch(const Key& key, const Table& table, Compare compare, KeyOf key_of = {}) {
  const auto key_at = [&](int index) -> decltype(auto) { return std::invoke(key_of, table[index]); };
  int low = 0;
  int high = static_cast<int>(std::ssize(table)) - 1;
  if (high < low) return std::nullopt;
  const bool ascending = compare(key_at(low), key_at(high)) < 0;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const auto order = compare(key_at(middle), key);
    if (order == 0) return middle;
    if ((order < 0) == ascending) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return std::nullopt;
}

/// Ascending.
void QuickSortInts(std::span<int> values);

inline bool BytesStartWith(std::string_view text, ByteView data) { return data.Chars().starts_with(text); }

/// Whether both have `count` bytes and those are the same. True for a count of 0 or less.
bool BytesEqual(ByteView a, ByteView b, int count);

}  // namespace wendomarix
