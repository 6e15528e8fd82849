/*
 * Keeps the waiting peaks in order of cost without sorting those in the ring: the bucket of a cost
 * is its remainder by 4096. The ring covers the costs from `floor_` to `floor_ + 4095`, so a
 * bucket never mixes two costs and the nodes need not store them. TakeHead moves `floor_` up to
 * the cost taken and then draws in the far entries that have come within reach, which must happen
 * before the next Insert. Insert and Remove choose between ring and far blocks by the same test.
 */
#include "route/search/open_list.h"

#include <bit>

namespace wendomarix {
namespace {

/// Costs that the ring holds above its floor. The weights of most lines are far below it, in metres, seconds or tenths;
/// a longer or blocked line leads to a far entry.
constexpr std::size_t kRingSize = 4096;
constexpr std::size_t kBitsPerWord = 64;
constexpr std::size_t kWordCount = kRingSize / kBitsPerWord;

}  // namespace

OpenList::OpenList() : buckets_(kRingSize), used_(kWordCount) {}

// The list must not be empty.
OpenList::Entry OpenList::TakeHead() {
  --count_;
  if (ring_count_ == 0) {
    const Entry head = far_.TakeHead();
    floor_ = head.cost;
    TakeInFarEntries();
    return head;
  }
  const std::size_t floor_bucket = BucketOf(floor_);
  const std::size_t bucket = FindUsedBucketAbove(floor_bucket);
  // The cost follows from the bucket's distance to the floor, also across the ring's end: with
  // floor 4090 and bucket 4, the distance is 10 and the cost 4100.
  const Entry head{floor_ + static_cast<SearchCost>((bucket - floor_bucket) % kRingSize), PopFront(bucket)};
  --ring_count_;
  floor_ = head.cost;
  TakeInFarEntries();
  return head;
}

void OpenList::Insert(Entry entry) {
  // Decided before `count_` and `top_` change. With 5 and 9 waiting, another 5 goes ahead of the
  // first, another 9 behind it.
  const bool goes_behind = IsEmpty() || entry.cost >= (far_.IsEmpty() ? top_ : far_.HighestCost());
  ++count_;
  if (!IsInRing(entry.cost)) {
    // Beyond the ring, the far entries follow the same rule among themselves, since they cost the most.
    far_.Insert(entry);
    return;
  }
  const std::size_t bucket = BucketOf(entry.cost);
  if (goes_behind) {
    PushBack(bucket, entry.peak);
  } else {
    PushFront(bucket, entry.peak);
  }
  // `top_` is stale once the ring has run empty, so the next entry sets it whatever its cost.
  if (ring_count_ == 0 || entry.cost > top_) top_ = entry.cost;
  ++ring_count_;
}

void OpenList::Remove(Entry entry) {
  // IsInRing has no lower bound, so a cost below the floor would pass for one in the ring.
  if (entry.cost < floor_) return;
  if (!IsInRing(entry.cost)) {
    if (far_.Remove(entry)) --count_;
    return;
  }
  const std::size_t bucket = BucketOf(entry.cost);
  if (!Unlink(bucket, entry.peak)) return;
  --count_;
  --ring_count_;
  // TakeHead needs no such step: it takes the lowest cost, so when it empties the top bucket, the
  // ring is empty too.
  if (ring_count_ > 0 && entry.cost == top_ && buckets_[bucket].first == kNone) LowerTop();
}

bool OpenList::IsInRing(SearchCost cost) const { return cost - floor_ < static_cast<SearchCost>(kRingSize); }

std::size_t OpenList::BucketOf(SearchCost cost) { return static_cast<std::size_t>(cost) % kRingSize; }

void OpenList::PushFront(std::size_t bucket, int peak) {
  Bucket& entries = buckets_[bucket];
  const int node = NewNode(peak);
  nodes_[node].next = entries.first;
  entries.first = node;
  if (entries.last == kNone) entries.last = node;
  MarkUsed(bucket, true);
}

void OpenList::PushBack(std::size_t bucket, int peak) {
  Bucket& entries = buckets_[bucket];
  const int node = NewNode(peak);
  if (entries.last == kNone) {
    entries.first = node;
  } else {
    nodes_[entries.last].next = node;
  }
  entries.last = node;
  MarkUsed(bucket, true);
}

int OpenList::PopFront(std::size_t bucket) {
  Bucket& entries = buckets_[bucket];
  const int node = entries.first;
  entries.first = nodes_[node].next;
  if (entries.first == kNone) {
    entries.last = kNone;
    MarkUsed(bucket, false);
  }
  nodes_[node].next = free_node_;
  free_node_ = node;
  return nodes_[node].peak;
}

bool OpenList::Unlink(std::size_t bucket, int peak) {
  Bucket& entries = buckets_[bucket];
  for (int before = kNone, node = entries.first; node != kNone; before = node, node = nodes_[node].next) {
    if (nodes_[node].peak != peak) continue;
    const int after = nodes_[node].next;
    if (before == kNone) {
      entries.first = after;
    } else {
      nodes_[before].next = after;
    }
    if (entries.last == node) entries.last = before;
    if (entries.first == kNone) MarkUsed(bucket, false);
    nodes_[node].next = free_node_;
    free_node_ = node;
    return true;
  }
  return false;
}

// Adding a node may move them all, so callers hold indices and no references into `nodes_`.
int OpenList::NewNode(int peak) {
  if (free_node_ == kNone) {
    nodes_.push_back({peak, kNone});
    return static_cast<int>(nodes_.size()) - 1;
  }
  const int node = free_node_;
  free_node_ = nodes_[node].next;
  nodes_[node] = {peak, kNone};
  return node;
}

std::size_t OpenList::FindUsedBucketAbove(std::size_t from) const {
  std::size_t word = from / kBitsPerWord;
  // Drops the buckets below `from`: with 70, word 1 keeps its bits 6 to 63, which are buckets 70
  // to 127.
  std::uint64_t bits = used_[word] & (~std::uint64_t{0} << (from % kBitsPerWord));
  // Once round the ring, and into the first word again for the buckets below `from`.
  for (std::size_t step = 0; bits == 0 && step < kWordCount; ++step) {
    word = (word + 1) % kWordCount;
    bits = used_[word];
  }
  return word * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(bits));
}

std::size_t OpenList::FindUsedBucketBelow(std::size_t from) const {
  std::size_t word = from / kBitsPerWord;
  const std::size_t shift = kBitsPerWord - 1 - from % kBitsPerWord;
  // With `from` 70 the shift is 57, which keeps bits 0 to 6 of word 1, buckets 64 to 70.
  std::uint64_t bits = used_[word] & (~std::uint64_t{0} >> shift);
  for (std::size_t step = 0; bits == 0 && step < kWordCount; ++step) {
    word = (word + kWordCount - 1) % kWordCount;
    bits = used_[word];
  }
  return word * kBitsPerWord + kBitsPerWord - 1 - static_cast<std::size_t>(std::countl_zero(bits));
}

void OpenList::MarkUsed(std::size_t bucket, bool is_used) {
  const std::uint64_t bit = std::uint64_t{1} << (bucket % kBitsPerWord);
  if (is_used) {
    used_[bucket / kBitsPerWord] |= bit;
  } else {
    used_[bucket / kBitsPerWord] &= ~bit;
  }
}

void OpenList::LowerTop() {
  const std::size_t floor_bucket = BucketOf(floor_);
  const std::size_t bucket = FindUsedBucketBelow(BucketOf(top_));
  // With floor 5000 in bucket 904 and the next used bucket 910, the new top is 5006.
  top_ = floor_ + static_cast<SearchCost>((bucket + kRingSize - floor_bucket) % kRingSize);
}

void OpenList::TakeInFarEntries() {
  // `count_` stays as it is, since Insert has already counted these entries. Each goes behind the
  // one before, which keeps the order of equal costs.
  while (!far_.IsEmpty() && IsInRing(far_.Head().cost)) {
    const Entry entry = far_.TakeHead();
    // No entry of that cost waits in the ring yet: its bucket held lower costs, which are gone.
    PushBack(BucketOf(entry.cost), entry.peak);
    if (ring_count_ == 0 || entry.cost > top_) top_ = entry.cost;
    ++ring_count_;
  }
}

}  // namespace wendomarix
