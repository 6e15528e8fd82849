/*
 * Finds link records in a page's tables, from two directions. ForEachLinkNear goes from a window
 * through groups, grid rows and cells to runs of links, while FindLinkShape goes from a link index
 * to its group, then to the cell that lists it, and so to the record. Both need the cell because
 * its corner is the base handed to the shape in encodings with a grid. Groups, rows and cells
 * store only where they start, so each of these tables carries one closing entry that ends the
 * last one.
 */
#include "mapdb/links/link_grid.h"

#include <algorithm>

#include "mapdb/map_host.h"

namespace wendomarix {
namespace {

using namespace map_format;

/// Of `count` runs, each of which ends where the next starts, the one that holds `link`.
template <typename FirstLinkOf>
std::optional<std::int64_t> FindRunOfLink(std::int64_t link, std::int64_t count, FirstLinkOf first_link_of) {
  // Finds the first run whose successor starts beyond the link, which also steps over empty runs.
  // With starts 0, 10, 25 and a count of 2, link 10 falls in run 1, and link 25 gives run 2, which
  // equals the count and so means none. The table must ascend and hold count + 1 entries.
  const std::int64_t run = PartitionPoint({0, count - 1}, [&](std::int64_t i) { return first_link_of(i + 1) <= link; });
  if (run == count || link < first_link_of(run)) return std::nullopt;
  return run;
}

/// The links of one encoding in a page. Link indexes are those within the group.
class LinkGroup {
 public:
  // The table offsets in a descriptor count from the start of the page's data, not from the
  // descriptor.
  LinkGroup(const PageDesc& page, std::int64_t group)
      : desc_(page.data.From(link_block::kGroups + group * link_desc::kSize)),
        encoding_(desc_.U32(link_desc::kEncoding)),
        grid_shift_(page.grid_shift),
        rows_(page.data.From(desc_.U32(link_desc::kGrid))),
        cells_(page.data.From(desc_.U32(link_desc::kXIndex))),
        records_(page.data.From(desc_.U32(link_desc::kPointData))),
        offsets_low_(page.data.From(desc_.U32(link_desc::kOffsetsLow))),
        offsets_high_(page.data.From(desc_.U32(link_desc::kOffsetsHigh))),
        min_record_size_(LinkShape::MinRecordSize(encoding_)),
        first_link_(desc_.U32(link_desc::kFirstLink)),
        link_count_(CountReadableLinks()) {}

  std::int64_t FirstLink() const { return first_link_; }

  void VisitNear(const CellWindow& cells, const DotBox& window, const LinkVisitor& visit) const {
    // Without a grid there are no cells to narrow the search, so each readable link of the group
    // is tested against the window.
    if (!HasGrid()) return VisitLinks({0, link_count_ - 1}, {}, window, visit);
    const auto rows = FindGridRange(rows_, {0, desc_.U16(link_desc::kGridCount) - 1}, cells.Rows());
    if (!rows) return;
    for (std::int64_t row = rows->first; row <= rows->last; ++row) {
      const auto found = FindXIndexRange(cells_, CellsOfGridRow(rows_, row), cells.Columns());
      if (!found) continue;
      for (std::int64_t cell = found->first; cell <= found->last; ++cell) {
        const ByteView entry = Cell(cell);
        // A ring cell yields only the run on its side facing the window, and a corner cell is
        // skipped.
        const auto run = cells.RunToRead(entry.U8(xindex_entry::kCellX), entry.U8(xindex_entry::kCellY));
        if (run) VisitLinks(LinksToRead(cell, *run), BaseOf(cell), window, visit);
      }
    }
  }

  std::optional<LinkShape> FindShape(std::int64_t link) const {
    if (link >= link_count_) return std::nullopt;
    if (!HasGrid()) return Shape(link, {});
    const std::optional<std::int64_t> cell = FindXIndexForLink(link);
    return cell ? Shape(link, BaseOf(*cell)) : std::nullopt;
  }

 private:
  // Encodings are compared by order, so a new one must be placed with regard to both of these
  // limits.
  bool HasGrid() const { return encoding_ < kAbsoluteEncoding; }
  bool HasOffsetTables() const { return encoding_ >= kIndexedEncoding; }

  /// As many as the group claims, as far as the file can hold them.
  std::int64_t CountReadableLinks() const {
    if (encoding_ < kSegmentEncoding) return 0;
    // The group ends where the next descriptor's links start; for the last group that is the
    // closing descriptor, whose presence CountGroups has checked.
    const std::int64_t end = std::min<std::int64_t>(desc_.U32(link_desc::kSize + link_desc::kFirstLink), kMaxLinkCount);
    // One entry is taken off because a record's length needs the offset after it: 20 bytes of low
    // words and 9 high bytes give min(10, 9) - 1 = 8 links. The result can be negative, which the
    // callers treat as no links.
    const std::int64_t room = HasOffsetTables() ? std::min(offsets_low_.Size() / 2, offsets_high_.Size()) - 1
                                                : records_.Size() / min_record_size_;
    return std::min(end - FirstLink(), room);
  }

  ByteView Cell(std::int64_t cell) const { return cells_.From(cell * xindex_entry::kSize); }

  std::int64_t FirstLinkOf(std::int64_t cell) const {
    const ByteView entry = Cell(cell);
    // Widened before the shift, so that a high word with its top bit set does not turn negative.
    return std::int64_t{entry.U16(xindex_entry::kFirstLinkHigh)} << 16 | entry.U16(xindex_entry::kFirstLinkLow);
  }

  // The cell's corner with the lowest x and y: cell x 3 with a shift of 12 gives 12288. The limit
  // applies before the value is narrowed to int.
  DotPoint BaseOf(std::int64_t cell) const {
    const auto dots = [&](std::size_t field) {
      return static_cast<int>(std::min<std::int64_t>(std::int64_t{Cell(cell).U8(field)} << grid_shift_, kMaxDot));
    };
    return {dots(xindex_entry::kCellX), dots(xindex_entry::kCellY)};
  }

  std::optional<std::int64_t> FindXIndexForLink(std::int64_t link) const {
    const int count = desc_.U16(link_desc::kXIndexCount);
    // The search also reads the start of the entry after the last cell, hence count + 1. A table
    // that is too short gives no result and no message.
    if (!cells_.Contains(0, (count + 1) * xindex_entry::kSize)) return std::nullopt;
    const auto cell = FindRunOfLink(link, count, [this](std::int64_t i) { return FirstLinkOf(i); });
    if (!cell) ShowMapMessage(u"XIndex for link not found!", u"FindXIndexForLink Error:");
    return cell;
  }

  // A cell's links lie in consecutive runs, and the value of `run` is its place among the stored
  // lengths. If the cell starts at link 100 and the lengths begin 3, 2, 4, the run at position 2
  // is 105 to 108. A length of 0 gives an empty range.
  IndexRange LinksToRead(std::int64_t cell, LinkRun run) const {
    std::int64_t first = FirstLinkOf(cell);
    if (run == LinkRun::kInside) return {first, FirstLinkOf(cell + 1) - 1};
    const ByteView lengths = Cell(cell).From(xindex_entry::kRunLengths);
    const int position = static_cast<int>(run);
    for (int earlier = 0; earlier < position; ++earlier) first += lengths.U8(earlier);
    return {first, first + lengths.U8(position) - 1};
  }

  // Also called for the link after the last, to find where a record ends.
  std::int64_t RecordOffset(std::int64_t link) const {
    if (!HasOffsetTables()) return link * min_record_size_;
    return MakeLong24(offsets_high_.U8(link), offsets_low_.U16(link * sizeof(std::uint16_t)));
  }

  /// Empty when the record is too short for its encoding.
  ByteView Record(std::int64_t link) const {
    const std::int64_t offset = RecordOffset(link);
    const ByteView record = records_.Sub(offset, RecordOffset(link + 1) - offset);
    return record.Size() < min_record_size_ ? ByteView() : record;
  }

  std::optional<LinkShape> Shape(std::int64_t link, DotPoint base) const {
    const ByteView record = Record(link);
    if (record.IsEmpty()) return std::nullopt;
    return LinkShape(encoding_, record, base);
  }

  void VisitLinks(IndexRange links, DotPoint base, const DotBox& window, const LinkVisitor& visit) const {
    // Ranges come from the cell table and may run past the links that can be read, so the count
    // limits them too.
    for (std::int64_t link = links.first; link <= links.last && link < link_count_; ++link) {
      // Made in place: a shape handed over in an optional stalls the processor on its copy.
      const ByteView record = Record(link);
      if (record.IsEmpty()) continue;
      const LinkShape shape(encoding_, record, base);
      // The visitor expects the index within the page, so the group's first link is added back.
      if (shape.MayTouch(window)) visit(static_cast<int>(first_link_ + link), shape);
    }
  }

  ByteView desc_;
  std::uint32_t encoding_;
  int grid_shift_;
  ByteView rows_;
  ByteView cells_;
  ByteView records_;
  ByteView offsets_low_;
  ByteView offsets_high_;
  std::int64_t min_record_size_;
  std::int64_t first_link_;
  // Must stay the last member, since CountReadableLinks reads those initialised before it.
  std::int64_t link_count_;
};

/// Nothing when the descriptors leave the file.
std::optional<std::int64_t> CountGroups(const PageDesc& page) {
  const std::int64_t count = page.data.U32(link_block::kGroupCount);
  // One descriptor more than the count must fit, as the last group takes its end from it.
  if (!page.data.Contains(link_block::kGroups, (count + 1) * link_desc::kSize)) return std::nullopt;
  return count;
}

std::optional<std::int64_t> FindDescForLink(const MapObject& link) {
  const std::optional<std::int64_t> count = CountGroups(*link.page);
  if (!count) return std::nullopt;
  const auto group = FindRunOfLink(link.index, *count, [&](std::int64_t i) -> std::int64_t {
    return link.page->data.U32(link_block::kGroups + i * link_desc::kSize + link_desc::kFirstLink);
  });
  if (!group) ShowMapMessage(u"Descriptor for link not found!", u"FindDescForLink Error:");
  return group;
}

}  // namespace

std::optional<IndexRange> FindKeyRange(ByteView table, std::size_t entry_size, IndexRange entries, IndexRange keys) {
  // Only whole entries count: a table of 50 bytes with entries of 8 ends at entry 5.
  entries.last = std::min<std::int64_t>(entries.last, table.Size() / static_cast<std::int64_t>(entry_size) - 1);
  const auto key = [&](std::int64_t entry) { return table.U8(entry * entry_size); };
  entries.first = PartitionPoint(entries, [&](std::int64_t entry) { return key(entry) < keys.first; });
  // Starts from the first match just found. For keys 2, 4, 4, 7 and a search for 3 to 5, the
  // bisections give 1 and 3, so entries 1 to 2; a search for 5 to 6 gives 3 and 3, which leaves
  // last below first and so nothing.
  entries.last = PartitionPoint(entries, [&](std::int64_t entry) { return key(entry) <= keys.last; }) - 1;
  if (entries.first > entries.last) return std::nullopt;
  return entries;
}

std::optional<IndexRange> FindGridRange(ByteView table, IndexRange entries, IndexRange keys) {
  return FindKeyRange(table, grid_entry::kSize, entries, keys);
}

std::optional<IndexRange> FindGridRangeWide(ByteView table, IndexRange entries, IndexRange keys) {
  return FindKeyRange(table, delta_cell::kSize, entries, keys);
}

std::optional<IndexRange> FindXIndexRange(ByteView table, IndexRange entries, IndexRange keys) {
  return FindKeyRange(table, xindex_entry::kSize, entries, keys);
}

// Reads the row after `row` as well. An empty row, which starts where the next one does, gives a
// last cell below the first.
IndexRange CellsOfGridRow(ByteView rows, std::int64_t row) {
  const auto first_cell = [&](std::int64_t i) -> std::int64_t {
    const ByteView entry = rows.From(i * grid_entry::kSize);
    return MakeLong24(entry.U8(grid_entry::kFirstCellHigh), entry.U16(grid_entry::kFirstCellLow));
  };
  return {first_cell(row), first_cell(row + 1) - 1};
}

// The flags are taken from the window's own cells, before the body widens them. With a shift of
// 12, x from 5000 to 9000 covers columns 1 to 2; on a map 20000 wide, whose last column is 4, the
// ring makes that 0 to 3. At the map's edge there is no ring, and the outermost cell counts as
// inside.
CellWindow::CellWindow(const DotBox& window, DotPoint extent, int grid_shift)
    : columns_{window.min_x >> grid_shift, window.max_x >> grid_shift},
      rows_{window.min_y >> grid_shift, window.max_y >> grid_shift},
      has_west_(columns_.first > 0),
      has_east_(columns_.last < extent.x >> grid_shift),
      has_south_(rows_.first > 0),
      has_north_(rows_.last < extent.y >> grid_shift) {
  if (has_west_) --columns_.first;
  if (has_east_) ++columns_.last;
  if (has_south_) --rows_.first;
  if (has_north_) ++rows_.last;
}

// Only meant for cells within Columns() and Rows(), since any cell not on the ring's lines counts
// as inside. The run is named from the cell's view: a cell north of the window reaches it with its
// southern run.
std::optional<LinkRun> CellWindow::RunToRead(int cell_x, int cell_y) const {
  const bool west = has_west_ && cell_x == columns_.first;
  const bool east = has_east_ && cell_x == columns_.last;
  const bool south = has_south_ && cell_y == rows_.first;
  const bool north = has_north_ && cell_y == rows_.last;
  if ((west || east) && (south || north)) return std::nullopt;
  if (north) return LinkRun::kSouth;
  if (west) return LinkRun::kEast;
  if (south) return LinkRun::kNorth;
  if (east) return LinkRun::kWest;
  return LinkRun::kInside;
}

void ForEachLinkNear(const PageDesc& page, const CellWindow& cells, const DotBox& window, const LinkVisitor& visit) {
  if (!page.HasLinkGeometry()) return;
  // Descriptors that leave the file make the page count as empty, without a message.
  const std::int64_t count = CountGroups(page).value_or(0);
  for (std::int64_t group = 0; group < count; ++group) LinkGroup(page, group).VisitNear(cells, window, visit);
}

std::optional<LinkShape> FindLinkShape(const MapObject& link) {
  const std::optional<std::int64_t> index = FindDescForLink(link);
  if (!index) return std::nullopt;
  const LinkGroup group(*link.page, *index);
  // Cannot be negative, because the group was chosen by this same first link.
  return group.FindShape(link.index - group.FirstLink());
}

}  // namespace wendomarix
