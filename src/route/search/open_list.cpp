#include "route/search/open_list.h"

#include <algorithm>

namespace wendomarix {
namespace {

/// Finished entries are dropped in batches of this size, which keeps the list in the processor's cache.
constexpr int kCompactionBatch = 2048;

}  // namespace

void OpenList::PopHead() {
  if (++head_ < kCompactionBatch) return;
  entries_.erase(entries_.begin(), entries_.begin() + kCompactionBatch);
  head_ = 0;
}

void OpenList::Insert(Entry entry) {
  if (IsEmpty() || entry.cost >= entries_.back().cost) {
    entries_.push_back(entry);
  } else {
    entries_.insert(FindOpenListInsertPosition(entry.cost), entry);
  }
}

void OpenList::Remove(Entry entry) {
  const auto found = FindOpenListPosition(entry);
  if (found != entries_.end()) entries_.erase(found);
}

OpenList::Position OpenList::FindOpenListInsertPosition(SearchCost cost) {
  return std::partition_point(entries_.begin() + static_cast<std::ptrdiff_t>(head_) + 1, entries_.end(),
                              [cost](const Entry& waiting) { return waiting.cost < cost; });
}

OpenList::Position OpenList::FindOpenListPosition(Entry entry) {
  return std::find_if(FindOpenListInsertPosition(entry.cost), entries_.end(),
                      [&](const Entry& waiting) { return waiting.peak == entry.peak; });
}

}  // namespace wendomarix
