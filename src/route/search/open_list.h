#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "route/search/sorted_blocks.h"

namespace wendomarix {

/// The peaks that a search has reached but not yet left, cheapest first.
///
/// Among entries of equal cost, the order decides which of several equally good routes is found: a new entry goes ahead
/// of those of its cost, unless none costs more, when it goes behind them. The costs that a search meets next lie close
/// above the last one that it took, so each of those has a bucket of its own, in a ring that moves up with the search;
/// the rare entries beyond the ring wait in sorted blocks until it reaches them.
class OpenList {
 public:
  using Entry = OpenEntry;

  OpenList();

  bool IsEmpty() const { return count_ == 0; }
  /// Takes out the cheapest entry, the first of equal ones.
  Entry TakeHead();

  /// Puts in a peak that is not waiting, ahead of those of its cost unless none costs more. It must cost no less than
  /// the last entry taken, as in a search whose weights are not negative.
  void Insert(Entry entry);

  /// Takes out a waiting entry. Nothing happens when there is none of that cost and peak.
  void Remove(Entry entry);

 private:
  static constexpr int kNone = -1;

  /// A waiting peak, in the list of its bucket.
  struct Node {
    int peak = 0;
    int next = kNone;
  };
  struct Bucket {
    int first = kNone;
    int last = kNone;
  };

  bool IsInRing(SearchCost cost) const;
  static std::size_t BucketOf(SearchCost cost);

  void PushFront(std::size_t bucket, int peak);
  void PushBack(std::size_t bucket, int peak);
  int PopFront(std::size_t bucket);
  /// Whether the peak waited there.
  bool Unlink(std::size_t bucket, int peak);
  int NewNode(int peak);

  /// The first bucket in use from `from` on, going up or down the ring. There must be one.
  std::size_t FindUsedBucketAbove(std::size_t from) const;
  std::size_t FindUsedBucketBelow(std::size_t from) const;
  void MarkUsed(std::size_t bucket, bool is_used);

  /// After the bucket at the top of the ring emptied.
  void LowerTop();
  /// Moves the far entries that the ring now reaches into it.
  void TakeInFarEntries();

  std::vector<Bucket> buckets_;
  std::vector<std::uint64_t> used_;  ///< A bit for each bucket that holds an entry.
  std::vector<Node> nodes_;
  int free_node_ = kNone;
  SearchCost floor_ = 0;  ///< The ring holds the costs from here on; none waits below it.
  SearchCost top_ = 0;    ///< The highest cost in the ring, while any waits there.
  int ring_count_ = 0;    ///< Entries in the ring.
  int count_ = 0;         ///< Entries in all.
  SortedBlocks far_;      ///< Those beyond the ring.
};

}  // namespace wendomarix
