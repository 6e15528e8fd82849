#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The road-graph file. Its arcs are called lines and its nodes peaks; line i is link i of the map.
///
/// A header is followed by four arrays with one element a line (i32 start peaks, i32 end peaks, u16 lengths, u16 times)
/// and by the peak section, which lists for every peak the lines that can be driven away from it.
namespace wendomarix::graph_format {

inline constexpr std::size_t kWordSize = 4;

inline constexpr int kTwoLevelVersion = 10;   ///< Header: the first line of level 1, the line count.
inline constexpr int kFiveLevelVersion = 11;  ///< Header: the number 5, five level boundaries, the line count.
inline constexpr int kPlainVersion = 12;      ///< The header below.
inline constexpr int kPackedVersion = 13;     ///< The header below; peaks are grouped by degree.

// The header of versions 12 and 13. The u32 line count follows the boundaries.
inline constexpr std::size_t kFileSize = 0;
inline constexpr std::size_t kVersion = 4;
inline constexpr std::size_t kFlags = 8;
inline constexpr std::size_t kLevelCount = 12;
inline constexpr std::size_t kLevelBoundaries =
    16;  ///< One u32 a level: its first line. Level 0 has the greatest roads.

inline constexpr std::uint32_t kRightHandTrafficFlag = 1U << 0;
inline constexpr std::uint32_t kTenthsOfSecondsFlag = 1U << 2;  ///< Times are in tenths of a second, not in seconds.
inline constexpr std::uint32_t kBigGraphFlag = 1U << 3;  ///< Set by the loader alone; the stored bit means nothing.

inline constexpr int kMaxLevelCount = 6;
inline constexpr int kHierarchyLevelCount = 5;  ///< Searches and fork rules use the levels of no other graph.

inline constexpr std::size_t kBytesPerLine = 12;

// In place of a peak number, any negative value says that the line cannot be driven into that end.
inline constexpr std::int32_t kClosedEnd = -1;
inline constexpr std::int32_t kRoundaboutEnd = -2;

/// The destination area does not spread over lines whose length has this bit. It still counts as length.
inline constexpr int kVeryLongLineBit = 0x8000;

// Peak section up to version 12: an i32 peak count, negated when run offsets are stored; a degree byte a peak; padding;
// the u32 run offsets, counted in entries; i32 entries, each a line driven forwards or the complement of one driven
// backwards.
inline constexpr int kMaxDegree = 255;

// Peak section of version 13: the u32 peak count; the u32 group count m; m u32 group ends, as peak numbers; the
// entries. The peaks of group i have degree m - i, and those behind the last group have none.
inline constexpr std::size_t kPackedEntrySize = 3;
inline constexpr std::uint32_t kPackedBackwardBit = 0x800000;

/// The size of an array of bytes with the padding that follows it.
constexpr std::size_t PaddedSize(std::size_t size) { return (size + kWordSize - 1) / kWordSize * kWordSize; }

}  // namespace wendomarix::graph_format

/// The backbone pair: a coarse graph of the main roads, in the format above, and the table that ties each of its lines
/// to the lines of the main graph that it stands for.
namespace wendomarix::backbone_format {

inline constexpr std::string_view kGraphFileName = "wce_b1.dat";
inline constexpr std::string_view kTableFileName = "wce_b2.dat";

inline constexpr std::size_t kLineCount = 0;
/// One byte a backbone line: how many main lines it has. Then come padding, the u32 position of each backbone line's
/// first main line, counted in entries, and the i32 main lines.
inline constexpr std::size_t kRunLengths = 4;

inline constexpr std::size_t kMaxRunLength = 255;

}  // namespace wendomarix::backbone_format
