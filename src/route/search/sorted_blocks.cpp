/*
 * Keeps entries in blocks of at most 64, whose costs never fall from one to the next. Taking the
 * head only advances `taken_`, and a block goes as soon as nothing in it waits, so emptiness shows
 * in `blocks_` alone. Insert and Remove find a block by its last cost, then search within it.
 * Dropped blocks pass through `spare_` to be filled again with their room kept.
 */
#include "route/search/sorted_blocks.h"

#include <algorithm>

namespace wendomarix {
namespace {

/// Entries of a block. An insertion moves half of them on average, a few cache lines.
constexpr std::size_t kBlockCapacity = 64;

}  // namespace

SortedBlocks::Entry SortedBlocks::TakeHead() {
  const Entry head = blocks_.front()[taken_++];
  if (taken_ == blocks_.front().size()) DropBlock(blocks_.begin());
  return head;
}

void SortedBlocks::Insert(Entry entry) {
  // An entry that no other exceeds joins the end without a search: after 5, 5, 7, another 7 goes
  // last, while another 5 goes first.
  if (IsEmpty() || entry.cost >= blocks_.back().back().cost) {
    if (IsEmpty() || blocks_.back().size() == kBlockCapacity) AppendBlock();
    blocks_.back().push_back(entry);
    return;
  }
  BlockPosition block = FindBlock(entry.cost);
  if (block->size() == kBlockCapacity) {
    MakeRoom(block);
    // A split may have moved the blocks, and the entry may now belong in the upper half.
    block = FindBlock(entry.cost);
  }
  block->insert(FindOpenListInsertPosition(block, entry.cost), entry);
}

bool SortedBlocks::Remove(Entry entry) {
  // Entries of one cost can run on into later blocks.
  for (BlockPosition block = FindBlock(entry.cost); block != blocks_.end(); ++block) {
    for (auto waiting = FindOpenListInsertPosition(block, entry.cost); waiting != block->end(); ++waiting) {
      if (waiting->cost != entry.cost) return false;
      if (waiting->peak != entry.peak) continue;
      block->erase(waiting);
      // A first block may still hold taken entries, so its size would not tell.
      if (BeginOf(block) == block->end()) DropBlock(block);
      return true;
    }
  }
  return false;
}

SortedBlocks::BlockPosition SortedBlocks::FindBlock(SearchCost cost) {
  return std::partition_point(blocks_.begin(), blocks_.end(),
                              [cost](const Block& block) { return block.back().cost < cost; });
}

SortedBlocks::Block::iterator SortedBlocks::BeginOf(BlockPosition block) {
  return block->begin() + static_cast<std::ptrdiff_t>(block == blocks_.begin() ? taken_ : 0);
}

SortedBlocks::Block::iterator SortedBlocks::FindOpenListInsertPosition(BlockPosition block, SearchCost cost) {
  return std::partition_point(BeginOf(block), block->end(),
                              [cost](const Entry& waiting) { return waiting.cost < cost; });
}

void SortedBlocks::AppendBlock() {
  if (spare_.empty()) {
    blocks_.emplace_back().reserve(kBlockCapacity);
  } else {
    blocks_.push_back(std::move(spare_.back()));
    spare_.pop_back();
  }
}

void SortedBlocks::MakeRoom(BlockPosition block) {
  if (block == blocks_.begin() && taken_ > 0) {
    block->erase(block->begin(), BeginOf(block));
    taken_ = 0;
    return;
  }
  const auto middle = block->begin() + static_cast<std::ptrdiff_t>(block->size() / 2);
  Block upper;
  if (spare_.empty()) {
    upper.reserve(kBlockCapacity);
  } else {
    upper = std::move(spare_.back());
    spare_.pop_back();
  }
  upper.assign(middle, block->end());
  block->erase(middle, block->end());
  blocks_.insert(block + 1, std::move(upper));
}

void SortedBlocks::DropBlock(BlockPosition block) {
  // The next block becomes the first, with nothing taken yet.
  if (block == blocks_.begin()) taken_ = 0;
  block->clear();
  spare_.push_back(std::move(*block));
  blocks_.erase(block);
}

}  // namespace wendomarix
