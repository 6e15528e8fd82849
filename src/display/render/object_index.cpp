/*
 * Narrows a page down to the runs of object numbers near the picture, using the cell index stored
 * with the page. The object type decides how that index is read: points have one run per cell,
 * lines and areas a list of runs per cell, and delta objects a grid of rows and cells. The first
 * two share a binary search over sorted entries. A run includes its last object, so an empty one
 * ends before it starts.
 */
#include "display/render/object_index.h"

#include <algorithm>

namespace wendomarix {
namespace {

using namespace map_format;

IndexRange ReadObjectRange(ByteView range) {
  return {MakeLong24(range.U8(object_range::kFirstHigh), range.U16(object_range::kFirstLow)),
          MakeLong24(range.U8(object_range::kLastHigh), range.U16(object_range::kLastLow))};
}

/// The entries of a `cell_index` whose cell lies in `cells`, in stored order.
std::vector<ByteView> FindIndexEntries(ByteView index, std::int64_t entry_size, const DotBox& cells) {
  const ByteView entries = index.From(cell_index::kEntries);
  // A stored count that exceeds the data is cut to the entries that are there in full.
  const std::int64_t count = std::min<std::int64_t>(index.U32(cell_index::kCount), entries.Size() / entry_size);
  const auto cell_of = [&](std::int64_t entry) {
    return std::pair<int, int>(entries.U16(entry * entry_size + cell_index::kCellX),
                               entries.U16(entry * entry_size + cell_index::kCellY));
  };

  std::vector<ByteView> found;
  // Entries must be sorted by x, then y. Each column is searched for its first entry at or past
  // `min_y` and read up to `max_y`. With cells (3,1), (3,4), (3,9), (5,0) and a window of x 3 to
  // 4, y 2 to 8, column 3 yields (3,4) alone and column 4 nothing.
  for (int x = cells.min_x; x <= cells.max_x; ++x) {
    std::int64_t entry = 0;
    for (std::int64_t end = count; entry < end;) {
      const std::int64_t middle = (entry + end) / 2;
      if (cell_of(middle) < std::pair(x, cells.min_y)) {
        entry = middle + 1;
      } else {
        end = middle;
      }
    }
    for (; entry < count && cell_of(entry) <= std::pair(x, cells.max_y); ++entry) {
      found.push_back(entries.Sub(entry * entry_size, entry_size));
    }
  }
  return found;
}

std::vector<IndexRange> FindPoints(ByteView index, const DotBox& cells) {
  std::vector<IndexRange> runs;
  for (const ByteView entry : FindIndexEntries(index, cell_index::kPointEntrySize, cells)) {
    runs.push_back(ReadObjectRange(entry.From(cell_index::kPointRange)));
  }
  return runs;
}

std::vector<IndexRange> FindPolyObjects(ByteView index, const DotBox& cells) {
  std::vector<IndexRange> runs;
  for (const ByteView entry : FindIndexEntries(index, cell_index::kPolyEntrySize, cells)) {
    const ByteView ranges =
        index.Sub(entry.U32(cell_index::kRangesOffset), entry.U32(cell_index::kRangeCount) * object_range::kSize);
    for (std::int64_t at = 0; at < ranges.Size(); at += object_range::kSize) {
      runs.push_back(ReadObjectRange(ranges.From(at)));
    }
  }
  return runs;
}

std::int64_t FirstObjectOf(ByteView cell) {
  return std::int64_t{cell.U16(delta_cell::kFirstHigh)} << 16 | cell.U16(delta_cell::kFirstLow);
}

std::vector<IndexRange> FindDeltaObjects(ByteView index, const CellWindow& window) {
  // The leading objects are returned whatever the window is. A count of 0 gives the run 0 to -1,
  // which is empty.
  std::vector<IndexRange> runs{{0, std::int64_t{index.U32(delta_index::kLeadingCount)} - 1}};
  const ByteView row_table = index.From(index.U32(delta_index::kRowsOffset));
  const ByteView cell_table = index.From(index.U32(delta_index::kCellsOffset));
  const IndexRange all_rows{0, std::int64_t{index.U32(delta_index::kRowCount)} - 1};

  const IndexRange rows = FindGridRange(row_table, all_rows, window.Rows()).value_or(IndexRange{});
  for (std::int64_t row = rows.first; row <= rows.last; ++row) {
    const IndexRange cells =
        FindGridRangeWide(cell_table, CellsOfGridRow(row_table, row), window.Columns()).value_or(IndexRange{});
    for (std::int64_t number = cells.first; number <= cells.last; ++number) {
      const ByteView cell = cell_table.From(number * delta_cell::kSize);
      const std::int64_t first = FirstObjectOf(cell);
      const bool in_ring = window.IsInRing(cell.U8(delta_cell::kCellX), cell.U8(delta_cell::kCellY));
      // A ring cell gives only its first objects, as many as its reaching count; other cells run
      // up to the first object of the next cell. With a first object of 40, a reaching count of 6
      // and a next cell that starts at 55, the run is 40 to 45 in the ring and 40 to 54 elsewhere.
      const std::int64_t end =
          in_ring ? first + cell.U16(delta_cell::kReachingCount) : FirstObjectOf(cell.From(delta_cell::kSize));
      runs.push_back({first, end - 1});
    }
  }
  return runs;
}

}  // namespace

std::vector<IndexRange> FindObjectsInView(const PageDesc& page, const PictureView& view) {
  const IndexRange whole_page{0, std::int64_t{page.object_count} - 1};
  if (!page.has_cell_index) return {whole_page};
  switch (page.object_type) {
    case ObjectType::kPoints:
      if (view.index_cells) return FindPoints(page.cell_index, *view.index_cells);
      break;
    case ObjectType::kLines:
    case ObjectType::kAreas:
      if (view.use_cell_index) return FindPolyObjects(page.cell_index, *view.index_cells);
      break;
    case ObjectType::kDeltaLines:
    case ObjectType::kDeltaAreas:
      return FindDeltaObjects(page.cell_index, view.grid_cells);
    case ObjectType::kLinks:
      break;
  }
  // Without a window to search by, the whole page is returned: slower, but no object is missed.
  return {whole_page};
}

}  // namespace wendomarix
