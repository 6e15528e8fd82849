/*
 * Turns the stored page descriptors, points and boxes into structs. `ReadPages` checks once that
 * the whole descriptor table fits and then reads one descriptor after another. The tables that a
 * descriptor refers to are only located, not read or checked against the object counts.
 */
#include "mapdb/map_page.h"

namespace wendomarix {
namespace {

using namespace map_format;

PageDesc ReadPage(ByteView block, ByteView record, int grid_shift) {
  // Offsets count from the start of the block, tag included, and not from the descriptor.
  const auto table = [&](std::size_t offset_field) { return block.From(record.U32(offset_field)); };
  return {.code = record.U32(page_desc::kCode),
          .has_cell_index = record.U8(page_desc::kHasCellIndex) != 0,
          .has_labels = record.U8(page_desc::kHasLabels) != 0,
          .kind = PageKind{record.U8(page_desc::kKind)},
          .object_type = ObjectType{record.U16(page_desc::kObjectType)},
          .roads_sign = record.U16(page_desc::kRoadsSign),
          .object_count = record.U32(page_desc::kObjectCount),
          .simplified_count = record.U32(page_desc::kSimplifiedCount),
          .simplified_shift = record.U32(page_desc::kSimplifiedShift),
          .grid_shift = grid_shift,
          .data = table(page_desc::kData),
          .object_records = table(page_desc::kObjectRecords),
          .cell_index = table(page_desc::kCellIndex),
          .names_high = table(page_desc::kNamesHigh),
          .names_low = table(page_desc::kNamesLow),
          .simplified_data = table(page_desc::kSimplifiedData)};
}

}  // namespace

std::optional<std::vector<PageDesc>> ReadPages(ByteView block, std::uint32_t count, int grid_shift) {
  // Checked before the reserve, so a count larger than the block can hold allocates nothing.
  if (!block.Contains(kTagSize, count * page_desc::kSize)) return std::nullopt;
  std::vector<PageDesc> pages;
  pages.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    pages.push_back(ReadPage(block, block.From(kTagSize + i * page_desc::kSize), grid_shift));
  }
  return pages;
}

DotPoint ReadPointRecord(ByteView bytes, std::size_t offset) {
  // Each coordinate is a coarse count plus a fine remainder in dots: coarse 3 and fine 7 give 3 *
  // `kCoarseDots` + 7.
  return {bytes.U16(offset + point_record::kCoarseX) * kCoarseDots + bytes.U8(offset + point_record::kFineX),
          bytes.U16(offset + point_record::kCoarseY) * kCoarseDots + bytes.U8(offset + point_record::kFineY)};
}

DotBox ReadCoarseBox(ByteView bytes, std::size_t offset) {
  // There is no fine part here, so each edge is a multiple of `kCoarseDots`.
  const auto dots = [&](std::size_t field) { return bytes.U16(offset + field) * kCoarseDots; };
  return {dots(coarse_box::kMinX), dots(coarse_box::kMaxX), dots(coarse_box::kMinY), dots(coarse_box::kMaxY)};
}

}  // namespace wendomarix
