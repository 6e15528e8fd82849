#pragma once

// The sorted sequence that holds the open list's far entries.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendomarix {

/// The sum of the weights along a way. Blocked lines can take it beyond 32 bits.
using SearchCost = std::int64_t;

/// A peak that waits in a search's open list, at its best cost so far.
struct OpenEntry {
  SearchCost cost = 0;
  int peak = 0;
};

/// Entries sorted by cost: a new entry goes ahead of those of its cost, unless none costs more, when it goes behind
/// them. The sequence is cut into short blocks, so that an entry that joins or leaves it in the middle moves only the
/// entries of its block.
class SortedBlocks {
 public:
  using Entry = OpenEntry;

  bool IsEmpty() const { return blocks_.empty(); }
  /// The cheapest entry, the first of equal ones; the first and last cost. Only when not empty.
  Entry Head() const { return blocks_.front()[taken_]; }
  SearchCost HighestCost() const { return blocks_.back().back().cost; }
  /// Takes out the cheapest entry, the first of equal ones.
  Entry TakeHead();

  /// Puts the entry ahead of those of its cost, unless none costs more: then it goes behind them.
  void Insert(Entry entry);

  /// Takes out a waiting entry, and gives whether there was one of that cost and peak.
  bool Remove(Entry entry);

 private:
  using Block = std::vector<Entry>;
  using BlockPosition = std::vector<Block>::iterator;

  /// The first block that holds an entry which costs as much or more. There is one unless the cost exceeds them all.
  BlockPosition FindBlock(SearchCost cost);
  /// Where the entries of the block that are still waiting begin.
  Block::iterator BeginOf(BlockPosition block);
  /// The first waiting entry of the block that costs as much or more.
  Block::iterator FindOpenListInsertPosition(BlockPosition block, SearchCost cost);

  void AppendBlock();
  /// Drops the done entries of a full first block, or else cuts the block in two.
  void MakeRoom(BlockPosition block);
  void DropBlock(BlockPosition block);

  std::vector<Block> blocks_;  ///< In order, none without waiting entries.
  std::size_t taken_ = 0;      ///< How many entries at the front of the first block are done.
  std::vector<Block> spare_;   ///< Dropped blocks, kept for their room.
};

}  // namespace wendomarix
