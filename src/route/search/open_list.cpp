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
    entries_.insert(FirstBehindHeadCosting(entry.cost), entry);
  }
}

void OpenList::Remove(Entry entry) {
  const auto found = std::find_if(FirstBehindHeadCosting(entry.cost), entries_.end(),
                                  [&](const Entry& waiting) { return waiting.peak == entry.peak; });
  if (found != entries_.end()) entries_.erase(found);
}

std::vector<OpenList::Entry>::iterator OpenList::FirstBehindHeadCosting(SearchCost cost) {
  return std::partition_point(entries_.begin() + static_cast<std::ptrdiff_t>(head_) + 1, entries_.end(),
                              [cost](const Entry& waiting) { return waiting.cost < cost; });
}

}  // namespace wendomarix
