#pragma once

#include <cstddef>
#include <cstdint>

/// The records of the map file that hold everything but full road links: points, lines, areas, simplified roads, their
/// cell indexes and their names. The map builder writes them and the map display reads them.
///
/// A coordinate is stored as a "coarse" u16 (dots / 256) and a "fine" u8 (dots % 256); boxes are coarse only, with
/// both ends included. A 24-bit number is split into a low u16 and a high u8. A delta is a pair of s8, x first.
namespace wendomarix::map_format {

inline constexpr int kCoarseShift = 8;
inline constexpr std::size_t kDeltaSize = 2;

/// Joins the two halves of a split 24-bit number.
constexpr std::uint32_t MakeLong24(std::uint8_t high, std::uint16_t low) { return (std::uint32_t{high} << 16) | low; }

/// The bounding box inside a line, area or simplified-link record. All u16, coarse.
namespace coarse_box {
inline constexpr std::size_t kMinX = 0;
inline constexpr std::size_t kMaxX = 2;
inline constexpr std::size_t kMinY = 4;
inline constexpr std::size_t kMaxY = 6;
inline constexpr std::size_t kSize = 8;
}  // namespace coarse_box

/// One position. A point page is an array of these at its data offset; lines and areas embed one as their first point.
namespace point_record {
inline constexpr std::size_t kCoarseX = 0;  ///< u16
inline constexpr std::size_t kCoarseY = 2;  ///< u16
inline constexpr std::size_t kFineX = 4;    ///< u8
inline constexpr std::size_t kFineY = 5;    ///< u8
inline constexpr std::size_t kSize = 6;
}  // namespace point_record

/// A line or an area (object types 3 and 5): an array at the page's record offset. The object's parts follow each
/// other in the page's data.
namespace poly_record {
inline constexpr std::size_t kPartsOffsetLow = 0;   ///< u16, from the page's data offset
inline constexpr std::size_t kPartsOffsetHigh = 2;  ///< u8
inline constexpr std::size_t kPartCount = 3;        ///< u8; 0 means that the parts have long headers
inline constexpr std::size_t kBox = 4;              ///< coarse_box
inline constexpr std::size_t kSize = 12;
}  // namespace poly_record

/// The header of one part of a line or area. Its deltas, in dots, follow it.
namespace poly_part {
inline constexpr std::size_t kDeltaCountLow = 0;  ///< u16
inline constexpr std::size_t kFirstPoint = 2;     ///< point_record
inline constexpr std::size_t kShortSize = 8;
inline constexpr std::size_t kPartCount = 8;        ///< u16; long headers only, read from the object's first part
inline constexpr std::size_t kDeltaCountHigh = 11;  ///< u8; long headers only
inline constexpr std::size_t kLongSize = 12;
}  // namespace poly_part

/// A delta line or delta area (object types 7 and 8): an array at the page's record offset, with one closing record.
/// An object's deltas run up to the offset of the next record.
namespace delta_record {
inline constexpr std::size_t kDeltasOffset = 0;  ///< u32, from the page's data offset
inline constexpr std::size_t kBox = 4;           ///< coarse_box
inline constexpr std::size_t kFirstPoint = 12;   ///< point_record
inline constexpr std::size_t kSize = 18;
inline constexpr int kDeltaShift = 2;  ///< Deltas count in steps of four dots.
}  // namespace delta_record

/// A road as drawn at coarse zoom. The records follow each other at the page's simplified-geometry offset, each with
/// its deltas, which are shifted left by the page's simplification shift.
namespace simplified_link {
inline constexpr std::size_t kDeltaCount = 0;  ///< u16
inline constexpr std::size_t kBox = 2;         ///< coarse_box
inline constexpr std::size_t kCoarseX = 10;    ///< u16, first point
inline constexpr std::size_t kCoarseY = 12;    ///< u16
inline constexpr std::size_t kNameLow = 14;    ///< u16; 1-based position in the name pool, 0 for no name
inline constexpr std::size_t kNameHigh = 16;   ///< u8
inline constexpr std::size_t kFine = 17;       ///< u8; the high nibble is fine x / 16, the low nibble fine y / 16
inline constexpr std::size_t kHeaderSize = 18;
inline constexpr int kFineShift = 4;
}  // namespace simplified_link

/// The cell index of point pages and of object types 3 and 5: a count, then entries sorted by x cell, then y cell.
/// A cell is as many dots wide as the map header's index cell size says.
namespace cell_index {
inline constexpr std::size_t kCount = 0;  ///< u32
inline constexpr std::size_t kEntries = 4;

inline constexpr std::size_t kCellX = 0;  ///< u16, in both kinds of entry
inline constexpr std::size_t kCellY = 2;  ///< u16

inline constexpr std::size_t kPointRange = 4;  ///< object_range
inline constexpr std::size_t kPointEntrySize = 10;

inline constexpr std::size_t kRangeCount = 4;    ///< u32
inline constexpr std::size_t kRangesOffset = 8;  ///< u32, of the cell's object_range array, from the index's start
inline constexpr std::size_t kPolyEntrySize = 12;
}  // namespace cell_index

/// The objects from first to last, both included.
namespace object_range {
inline constexpr std::size_t kFirstLow = 0;   ///< u16
inline constexpr std::size_t kLastLow = 2;    ///< u16
inline constexpr std::size_t kFirstHigh = 4;  ///< u8
inline constexpr std::size_t kLastHigh = 5;   ///< u8
inline constexpr std::size_t kSize = 6;
}  // namespace object_range

/// The cell index of object types 7 and 8, on the grid of the road links. Its row table has the layout of a link
/// group's; both tables end with a closing entry.
namespace delta_index {
inline constexpr std::size_t kLeadingCount = 0;  ///< u32; so many first objects are in no cell and always drawn
inline constexpr std::size_t kRowCount = 4;      ///< u32
inline constexpr std::size_t kRowsOffset = 8;    ///< u32, from the index's start
inline constexpr std::size_t kCellsOffset = 12;  ///< u32, from the index's start
inline constexpr std::size_t kHeaderSize = 16;
}  // namespace delta_index

/// A cell of a delta_index, sorted by x within its row. Its objects run up to the next entry's first one.
namespace delta_cell {
inline constexpr std::size_t kCellX = 0;          ///< u8
inline constexpr std::size_t kCellY = 1;          ///< u8
inline constexpr std::size_t kReachingCount = 2;  ///< u16; so many first objects reach into a neighbouring cell
inline constexpr std::size_t kFirstHigh = 4;      ///< u16
inline constexpr std::size_t kFirstLow = 6;       ///< u16
inline constexpr std::size_t kSize = 8;
}  // namespace delta_cell

/// The names of a page that is not a road page: two parallel tables that hold the halves of one 24-bit value for each
/// object. 0 means no name. On a city page the value is a 1-based city id, elsewhere a 1-based name pool position.
namespace object_name {
inline constexpr std::size_t kHighSize = 1;
inline constexpr std::size_t kLowSize = 2;
}  // namespace object_name

}  // namespace wendomarix::map_format
