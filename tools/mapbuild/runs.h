#pragma once

#include <span>
#include <vector>

namespace wendomarix::mapbuild {

/// Cuts a sequence into its runs of items with equal keys.
template <typename Item, typename KeyOf>
std::vector<std::span<Item>> Runs(std::span<Item> items, KeyOf key_of) {
  std::vector<std::span<Item>> runs;
  for (std::size_t first = 0, end = 1; first < items.size(); ++end) {
    if (end < items.size() && key_of(items[end]) == key_of(items[first])) continue;
    runs.push_back(items.subspan(first, end - first));
    first = end;
  }
  return runs;
}

}  // namespace wendomarix::mapbuild
