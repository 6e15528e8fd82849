#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendomarix {

/// The sum of the weights along a way. Blocked lines can take it beyond 32 bits.
using SearchCost = std::int64_t;

/// The peaks that a search has reached but not yet left, cheapest first.
///
/// This is a sorted array rather than a heap, because the place of an entry among others of equal cost decides which of
/// several equally good routes is found.
class OpenList {
 public:
  struct Entry {
    SearchCost cost = 0;
    int peak = 0;
  };

  bool IsEmpty() const { return head_ == entries_.size(); }
  Entry Head() const { return entries_[head_]; }
  void PopHead();

  /// Puts the entry ahead of others of its cost, unless they are the head or end the list. It must cost no less than
  /// the head.
  void Insert(Entry entry);

  /// Takes out an entry that waits behind the head.
  void Remove(Entry entry);

 private:
  using Position = std::vector<Entry>::iterator;

  /// The first entry behind the head that costs as much or more.
  Position FindOpenListInsertPosition(SearchCost cost);
  Position FindOpenListPosition(Entry entry);

  std::vector<Entry> entries_;
  std::size_t head_ = 0;  ///< The entries before it are done.
};

}  // namespace wendomarix
