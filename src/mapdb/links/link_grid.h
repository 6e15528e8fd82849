#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "mapdb/dots.h"
#include "mapdb/format/link_format.h"
#include "mapdb/index_range.h"
#include "mapdb/links/link_shape.h"
#include "mapdb/map_page.h"
#include "platform/os/bytes.h"

namespace wendomarix {

/// Among `entries` of a table that ascends by the first byte of each entry, those whose byte lies in `keys`. Entries
/// beyond the end of `table` are left out.
std::optional<IndexRange> FindKeyRange(ByteView table, std::size_t entry_size, IndexRange entries, IndexRange keys);

/// `FindKeyRange` over a table of grid rows.
std::optional<IndexRange> FindGridRange(ByteView table, IndexRange entries, IndexRange keys);
/// `FindKeyRange` over a table of `map_format::delta_cell`s.
std::optional<IndexRange> FindGridRangeWide(ByteView table, IndexRange entries, IndexRange keys);
/// `FindKeyRange` over a table of `map_format::xindex_entry`s.
std::optional<IndexRange> FindXIndexRange(ByteView table, IndexRange entries, IndexRange keys);

/// The cells of a row of a grid-row table.
IndexRange CellsOfGridRow(ByteView rows, std::int64_t row);

/// The grid cells to read for a window: those that it covers, and around them a ring one cell wide as far as the map
/// allows, whose objects may reach into the window.
class CellWindow {
 public:
  CellWindow() = default;
  CellWindow(const DotBox& window, DotPoint extent, int grid_shift);

  /// Cell x and cell y to read, with the ring.
  IndexRange Columns() const { return columns_; }
  IndexRange Rows() const { return rows_; }

  bool IsInRing(int cell_x, int cell_y) const { return RunToRead(cell_x, cell_y) != map_format::LinkRun::kInside; }

  /// The run of a ring cell that reaches towards the window; kInside for a cell of the window itself, of which all runs
  /// count; nothing for a corner of the ring, since no link reaches across a corner.
  std::optional<map_format::LinkRun> RunToRead(int cell_x, int cell_y) const;

 private:
  IndexRange columns_;
  IndexRange rows_;
  bool has_west_ = false;
  bool has_east_ = false;
  bool has_south_ = false;
  bool has_north_ = false;
};

/// Receives a link's index in its page, and its shape.
using LinkVisitor = std::function<void(int index, const LinkShape& shape)>;

/// Visits, in stored order, the links of `page` that are listed in `cells` and may touch `window`. The window is read
/// anew for each link, so the visitor may shrink it.
void ForEachLinkNear(const PageDesc& page, const CellWindow& cells, const DotBox& window, const LinkVisitor& visit);

/// The shape of one link of a page with link geometry. A link that the page's tables lack is reported in a message; one
/// whose record lies outside the file just has no shape.
std::optional<LinkShape> FindLinkShape(const MapObject& link);

}  // namespace wendomarix
