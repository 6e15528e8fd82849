#pragma once

#include <cstddef>
#include <cstdint>

/// Layout of the link-geometry block of a link page. Offsets count from the block's first byte.
///
/// The links of a page lie in groups that share one point encoding. Within a group with a grid they are ordered by the
/// cell of their first point (cell y, then cell x), and within a cell by the neighbouring cell that they reach into.
namespace wendomarix::map_format {

/// Link numbers, like the offsets of link records, have 24 bits.
inline constexpr int kMaxLinkCount = 1 << 24;

namespace link_block {
inline constexpr std::size_t kGroupCount = 0;  ///< u32
inline constexpr std::size_t kGroups = 4;      ///< A `link_desc` each, then a closing one with the page's link count.
}  // namespace link_block

namespace link_desc {
inline constexpr std::size_t kEncoding = 0;      ///< u32
inline constexpr std::size_t kFirstLink = 4;     ///< u32: index in the page.
inline constexpr std::size_t kGridCount = 8;     ///< u16, without the closing entry.
inline constexpr std::size_t kXIndexCount = 10;  ///< u16, without the closing entry.
inline constexpr std::size_t kGrid = 12;         ///< u32 offset
inline constexpr std::size_t kXIndex = 16;       ///< u32 offset
inline constexpr std::size_t kPointData = 20;    ///< u32 offset
// Encodings 254 and 255: where each link's record starts in the point data, with one closing entry.
inline constexpr std::size_t kOffsetsLow = 24;   ///< u32 offset of a table of u16.
inline constexpr std::size_t kOffsetsHigh = 28;  ///< u32 offset of a table of u8.
inline constexpr std::size_t kSize = 32;
}  // namespace link_desc

/// Between the first two lie the encodings n = 3 to 253: `delta_link` records of at most n points.
inline constexpr std::uint32_t kSegmentEncoding = 2;     ///< `segment_link` records.
inline constexpr std::uint32_t kIndexedEncoding = 254;   ///< `indexed_link` records.
inline constexpr std::uint32_t kAbsoluteEncoding = 255;  ///< And above: `absolute_link` records, without a grid.

/// A row of cells that holds links. Rows ascend by cell y and end in a closing entry.
namespace grid_entry {
inline constexpr std::size_t kCellY = 0;          ///< u8
inline constexpr std::size_t kFirstCellHigh = 1;  ///< u8: index of the row's first `xindex_entry`.
inline constexpr std::size_t kFirstCellLow = 2;   ///< u16
inline constexpr std::size_t kSize = 4;
}  // namespace grid_entry

/// A cell that holds links. The table ends in a closing entry whose first link is the group's link count.
namespace xindex_entry {
inline constexpr std::size_t kCellX = 0;          ///< u8
inline constexpr std::size_t kCellY = 1;          ///< u8
inline constexpr std::size_t kRunLengths = 2;     ///< u8 for each of the first four runs; the fifth is the rest.
inline constexpr std::size_t kFirstLinkHigh = 6;  ///< u16: index in the group, the high half first.
inline constexpr std::size_t kFirstLinkLow = 8;   ///< u16
inline constexpr std::size_t kSize = 10;
}  // namespace xindex_entry

/// The runs of a cell's links, in stored order, by the neighbouring cell that they reach into.
enum class LinkRun { kSouth, kEast, kNorth, kWest, kInside };

/// Every record of a group with a grid starts with its first point, relative to the cell's south-west corner.
namespace gridded_link {
inline constexpr std::size_t kX = 0;  ///< u16
inline constexpr std::size_t kY = 2;  ///< u16
}  // namespace gridded_link

/// A step is a pair of s8 (dx, dy) added to the previous point; (0, 0) adds no point.
inline constexpr std::size_t kStepSize = 2;

namespace segment_link {
inline constexpr std::size_t kDx = 4;  ///< s16
inline constexpr std::size_t kDy = 6;  ///< s16
inline constexpr std::size_t kSize = 8;
}  // namespace segment_link

namespace delta_link {
inline constexpr std::size_t kSteps = 4;    ///< n - 1 steps.
inline constexpr int kReachPerPoint = 128;  ///< The link lies within n times this of its first point.
constexpr std::size_t Size(std::uint32_t encoding) { return kSteps + (encoding - 1) * kStepSize; }
}  // namespace delta_link

/// With c = first x >> 8, the link lies between (c - left) << 8 and (c + right) << 8; likewise in y.
namespace indexed_link {
inline constexpr std::size_t kLeft = 4;   ///< u8
inline constexpr std::size_t kRight = 5;  ///< u8
inline constexpr std::size_t kDown = 6;   ///< u8
inline constexpr std::size_t kUp = 7;     ///< u8
inline constexpr std::size_t kSteps = 8;  ///< Up to the next record.
}  // namespace indexed_link

namespace absolute_link {
inline constexpr std::size_t kFirstPoint = 0;  ///< `point_record`
inline constexpr std::size_t kXRange = 6;      ///< `point_record` that holds (min x, max x).
inline constexpr std::size_t kYRange = 12;     ///< `point_record` that holds (min y, max y).
inline constexpr std::size_t kSteps = 18;      ///< Up to the next record.
}  // namespace absolute_link

}  // namespace wendomarix::map_format
