#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Layout of the POI file. All values are little-endian and unaligned, and offsets count from the start of the file
/// unless their comment says otherwise. Ids and positions are 1-based: 0 is none.
namespace wendomarix::poi_format {

inline constexpr std::string_view kMagic = "RKPB";  ///< The first and the last four bytes of the file.
inline constexpr std::uint32_t kVersion = 0x20001;

namespace header {
inline constexpr std::size_t kMagic = 0;
inline constexpr std::size_t kMapIdentity = 4;  ///< The map file's version and identity, at the same place.
inline constexpr std::size_t kMapIdentitySize = 124;
inline constexpr std::size_t kVersion = 136;        ///< u32
inline constexpr std::size_t kFileSize = 144;       ///< u32
inline constexpr std::size_t kLanguages = 256;      ///< u32 offset of the language codes.
inline constexpr std::size_t kLanguageCount = 260;  ///< u32
inline constexpr std::size_t kCategories = 268;     ///< `level`
inline constexpr std::size_t kSubCategories = 304;  ///< `level`
inline constexpr std::size_t kTypes = 340;          ///< `level`
inline constexpr std::size_t kIconArea = 376;       ///< u32 offset
inline constexpr std::size_t kCodedNames = 388;     ///< u32 offset of the name records' bit streams.
inline constexpr std::size_t kFragments = 400;      ///< u32 offset of the zero-terminated fragment texts.
inline constexpr std::size_t kDecodingTree = 412;   ///< u32 offset of the `tree_node`s; the first is the root.
inline constexpr std::size_t kDataArea = 424;       ///< u32 offset
inline constexpr std::size_t kClasses = 428;        ///< u32 offset of the `class_record`s, sorted by category.
inline constexpr std::size_t kClassCount = 432;     ///< u32
inline constexpr std::size_t kSize = 440;
}  // namespace header

/// A localized text is a sequence of (language code, text, zero byte), ended by another zero byte.
inline constexpr std::size_t kLanguageCodeSize = 3;
inline constexpr std::string_view kDefaultLanguage = "ENG";

/// One level of the category tree. All fields are u32.
namespace level {
inline constexpr std::size_t kNameIndex = 0;  ///< Offset of a u32 for each entry: its position in `kNameTexts`.
inline constexpr std::size_t kNameCount = 4;
inline constexpr std::size_t kIconIndex = 12;  ///< Offset of a u32 for each entry: its position in the icon area.
inline constexpr std::size_t kIconCount = 16;
inline constexpr std::size_t kNameTexts = 24;  ///< Offset of the localized texts.
inline constexpr std::size_t kSize = 36;
inline constexpr std::size_t kIndexEntrySize = 4;
}  // namespace level

/// The type under whose name a class with neither sub-category nor type is listed.
inline constexpr int kOtherType = 12;

/// Pixels are red, green, blue; rows run from the top and are not padded.
namespace icon {
inline constexpr std::size_t kWidth = 0;   ///< i32
inline constexpr std::size_t kHeight = 4;  ///< i32
inline constexpr std::size_t kPixels = 8;
inline constexpr std::size_t kPixelSize = 3;
inline constexpr int kShownSide = 16;
}  // namespace icon

/// All fields are u16. Bits are taken from the least significant one up.
namespace tree_node {
inline constexpr std::size_t kFragment = 0;   ///< Position in the fragment texts; 0 for an inner node.
inline constexpr std::size_t kZeroChild = 2;  ///< Node index.
inline constexpr std::size_t kOneChild = 4;   ///< Node index.
inline constexpr std::size_t kSize = 6;
}  // namespace tree_node

/// A decoded name record is a count byte (names + 1), then the names, the detail, the address and the address prefix.
namespace name_record {
inline constexpr char kFieldEnd = 1;
inline constexpr int kFieldsBeyondCount = 2;   ///< A record has this many fields more than its count byte says.
inline constexpr std::size_t kMaxSize = 2048;  ///< With a terminating zero.
}  // namespace name_record

/// Its offsets count from the data area.
namespace class_record {
inline constexpr std::size_t kCategory = 0;      ///< u16
inline constexpr std::size_t kSubCategory = 2;   ///< u16
inline constexpr std::size_t kType = 4;          ///< u16
inline constexpr std::size_t kCellSize = 6;      ///< u16, dots; 0 for a class without a grid.
inline constexpr std::size_t kRowCount = 8;      ///< u16
inline constexpr std::size_t kPointCount = 12;   ///< u32
inline constexpr std::size_t kResultCount = 16;  ///< u32: one for each name, and for each point without one.
inline constexpr std::size_t kGrid = 20;         ///< u32 offset of the row entries, which the column entries follow.
inline constexpr std::size_t kPoints = 24;       ///< u32 offset: `cell_point`s, or `map_format::point_record`s.
inline constexpr std::size_t kLinks = 28;        ///< u32 offset of the packed link numbers.
inline constexpr std::size_t kLinkWidth = 36;    ///< u32
inline constexpr std::size_t kNames = 40;        ///< u32 offset of the packed positions in the coded names.
inline constexpr std::size_t kNameWidth = 48;    ///< u32
inline constexpr std::size_t kSize = 52;
}  // namespace class_record

/// A row selects column entries and a column selects points, both 0-based. Entries ascend by key.
namespace grid_entry {
inline constexpr std::size_t kKey = 0;        ///< u8: coordinate / cell size.
inline constexpr std::size_t kStartHigh = 1;  ///< u8
inline constexpr std::size_t kStartLow = 2;   ///< u16
inline constexpr std::size_t kCount = 4;      ///< u16
inline constexpr std::size_t kSize = 6;
}  // namespace grid_entry

/// A point of a class with a grid, relative to its cell.
namespace cell_point {
inline constexpr std::size_t kX = 0;  ///< u16
inline constexpr std::size_t kY = 2;  ///< u16
inline constexpr std::size_t kSize = 4;
}  // namespace cell_point

}  // namespace wendomarix::poi_format
