#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wendomarix {

/// The sum of the weights along a way. Blocked lines can take it beyond 32 bits.
using SearchCost = std::int64_t;

/// The peaks that a search has reached but not yet left, cheapest first.
///
/// This is a sorted sequence rather than a heap, because the place of an entry among others of equal cost decides which
/// of several equally good routes is found. It is cut into short blocks, so that an entry that joins or leaves it in
/// the middle moves only the entries of its block.
class OpenList {
 public:
  struct Entry {
    SearchCost cost = 0;
    int peak = 0;
  };

  bool IsEmpty() const { return blocks_.empty(); }
  /// Takes out the cheapest entry, the first of equal ones.
  Entry TakeHead();

  /// Puts the entry ahead of those of its cost, unless none costs more: then it goes behind them.
  void Insert(Entry entry);

  /// Takes out a waiting entry. Nothing happens when there is none of that cost and peak.
  void Remove(Entry entry);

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
