/*
 * Opens the tables of one class of points and walks the points that lie in a box. With a grid, the
 * walk goes from the rows that meet the box to their columns and then to the points of each cell;
 * without one, it is a single pass over the points. PositionOf uses the same walk. A visitor that
 * gives false ends it, and that false is passed up through each level.
 */
#include "mapdb/poi/poi_class.h"

#include <limits>

#include "mapdb/format/poi_format.h"
#include "mapdb/links/link_grid.h"
#include "mapdb/map_page.h"

namespace wendomarix {
namespace {

using namespace poi_format;

// The end is left open; VisitPoints stops at PointCount.
constexpr IndexRange kAllEntries = {0, std::numeric_limits<int>::max()};
constexpr DotBox kEverywhere = DotBox::Spanning({0, 0}, kNoExtent);

/// The columns of a row, or the points of a column.
IndexRange Selection(ByteView entry) {
  const std::int64_t start = map_format::MakeLong24(entry.U8(grid_entry::kStartHigh), entry.U16(grid_entry::kStartLow));
  // Ranges include their last entry: start 40 with count 3 gives 40 to 42. A count of 0 puts the
  // last before the first, so loops over the range do not run.
  return {start, start + entry.U16(grid_entry::kCount) - 1};
}

/// The entries of a row or column table whose cells meet the dots from `low` to `high`.
IndexRange EntriesBetween(ByteView table, IndexRange entries, int low, int high, int cell_size) {
  // Dots become cell numbers by division: with cells of 100, the dots 250 to 420 meet cells 2 to
  // 4. Cells at the edge are taken whole, so their points still have to be tested against the box.
  return FindKeyRange(table, grid_entry::kSize, entries, {low / cell_size, high / cell_size}).value_or(IndexRange());
}

}  // namespace

std::optional<PoiClass> PoiClass::Read(ByteView record, ByteView data_area) {
  // Table offsets count from the start of the data area, and each view runs on to its end. The
  // sizes are checked separately below.
  const auto table = [&](std::size_t offset_field) { return data_area.From(record.U32(offset_field)); };
  const std::uint32_t count = record.U32(class_record::kPointCount);
  const auto links = PackedTable::Over(table(class_record::kLinks), count, record.U32(class_record::kLinkWidth));
  const auto names = PackedTable::Over(table(class_record::kNames), count, record.U32(class_record::kNameWidth));
  if (!links || !names) return std::nullopt;

  PoiClass poi_class;
  poi_class.category_ = record.U16(class_record::kCategory);
  poi_class.sub_category_ = record.U16(class_record::kSubCategory);
  poi_class.type_ = record.U16(class_record::kType);
  poi_class.cell_size_ = record.U16(class_record::kCellSize);
  poi_class.links_ = *links;
  poi_class.names_ = *names;
  poi_class.points_ = table(class_record::kPoints);
  const bool has_grid = poi_class.cell_size_ != 0;
  // The two kinds of class store points differently: with a grid as offsets within a cell, without
  // one as full positions. The size check and ReadPosition must choose by the same rule, a cell
  // size of 0.
  const std::size_t point_size = has_grid ? cell_point::kSize : map_format::point_record::kSize;
  const std::size_t rows_size = has_grid ? record.U16(class_record::kRowCount) * grid_entry::kSize : 0;
  const ByteView grid = table(class_record::kGrid);
  if (!poi_class.points_.Contains(0, count * point_size) || !grid.Contains(0, rows_size)) return std::nullopt;
  poi_class.rows_ = grid.Sub(0, rows_size);
  // The columns follow the rows directly, and the rows select their entries by index, counted
  // across the whole column table.
  poi_class.columns_ = grid.From(rows_size);
  return poi_class;
}

// A point in a grid does not record its cell, so the position is found by walking until the number
// comes up. That makes a call as slow as the walk is long. A number that no point has gives
// nothing.
std::optional<DotPoint> PoiClass::PositionOf(int point) const {
  std::optional<DotPoint> found;
  ForEachPointIn(kEverywhere, [&](int number, DotPoint position) {
    if (number == point) found = position;
    return !found;
  });
  return found;
}

bool PoiClass::ForEachPointIn(const DotBox& box, const Visitor& visit) const {
  // Must come first, since the grid search divides by the cell size.
  if (cell_size_ == 0) return VisitPoints(kAllEntries, {}, box, visit);
  const IndexRange rows = EntriesBetween(rows_, kAllEntries, box.min_y, box.max_y, cell_size_);
  for (std::int64_t row = rows.first; row <= rows.last; ++row) {
    if (!VisitRow(rows_.From(row * grid_entry::kSize), box, visit)) return false;
  }
  return true;
}

bool PoiClass::VisitRow(ByteView row, const DotBox& box, const Visitor& visit) const {
  const IndexRange columns = EntriesBetween(columns_, Selection(row), box.min_x, box.max_x, cell_size_);
  for (std::int64_t index = columns.first; index <= columns.last; ++index) {
    const ByteView column = columns_.From(index * grid_entry::kSize);
    // The keys are cell numbers, so column key 3 and row key 2 with cells of 100 give the corner
    // 300, 200. A point stored there as 25, 40 lies at 325, 240.
    const DotPoint base{column.U8(grid_entry::kKey) * cell_size_, row.U8(grid_entry::kKey) * cell_size_};
    if (!VisitPoints(Selection(column), base, box, visit)) return false;
  }
  return true;
}

bool PoiClass::VisitPoints(IndexRange points, DotPoint base, const DotBox& box, const Visitor& visit) const {
  // The second limit keeps a cell whose range runs too far within the points whose size Read has
  // checked.
  for (std::int64_t point = points.first; point <= points.last && point < PointCount(); ++point) {
    const DotPoint position = ReadPosition(point, base);
    // Points outside the box are passed over without calling the visitor, and the walk goes on.
    if (box.Contains(position) && !visit(static_cast<int>(point), position)) return false;
  }
  return true;
}

DotPoint PoiClass::ReadPosition(std::int64_t point, DotPoint base) const {
  // Here the record holds the full position, and the base is not used.
  if (cell_size_ == 0) return ReadPointRecord(points_, point * map_format::point_record::kSize);
  const ByteView record = points_.From(point * cell_point::kSize);
  return {base.x + record.U16(cell_point::kX), base.y + record.U16(cell_point::kY)};
}

}  // namespace wendomarix
