#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Layout of the tab file, the name and address index of a map. All values are little-endian and unaligned, and
/// offsets count from the start of the file. Ids, positions, link numbers and name references are 1-based: 0 is none.
namespace wendomarix::tab_format {

inline constexpr std::string_view kMagic = "RKTB";  ///< The first and the last four bytes of the file.
inline constexpr std::uint32_t kVersion = 0x20001;

namespace header {
inline constexpr std::size_t kMagic = 0;
inline constexpr std::size_t kMapVersion = 4;   ///< u32, as in the map file.
inline constexpr std::size_t kIdentity = 8;     ///< As in the map file.
inline constexpr std::size_t kVersion = 136;    ///< u32
inline constexpr std::size_t kPageCount = 140;  ///< u32, as in the map file.
inline constexpr std::size_t kFileSize = 148;   ///< u32
inline constexpr std::size_t kCodePage = 160;   ///< u32: of all 8-bit texts of the map; 0 stands for 1252.
inline constexpr std::size_t kSize = 860;
}  // namespace header

/// The descriptor of a table: three u32.
namespace block {
inline constexpr std::size_t kOffset = 0;
inline constexpr std::size_t kCount = 4;
inline constexpr std::size_t kWidth = 8;  ///< Bits of a packed value, or bytes of a slot.
inline constexpr std::size_t kSize = 12;
inline constexpr std::size_t kShortSize = 8;  ///< The two lists of city and zip page codes have no width.
}  // namespace block

// Where the descriptors stand in the header. The tables are bit-packed unless their comment says otherwise.

inline constexpr std::size_t kNamePool = 256;  ///< Zero-terminated texts; a name reference is a byte position.

/// The descriptors of the cities; the zips have the same.
struct PlaceBlocks {
  std::size_t names;           ///< Name reference of each; its count is the number of cities.
  std::size_t street_counts;   ///< Length of each one's run in `street_list`.
  std::size_t first_streets;   ///< Position of that run.
  std::size_t centre_pages;    ///< Position in `page_numbers` of the page with its centre point.
  std::size_t centre_records;  ///< Number of the point in that page.
  std::size_t page_numbers;    ///< Short descriptor: u32 page codes.
  std::size_t street_list;     ///< Street ids.
  std::size_t area_side1;      ///< For each area number, the id on the left of the link.
  std::size_t area_side2;      ///< For each area number, the id on the right.
};
inline constexpr PlaceBlocks kCities = {304, 340, 352, 364, 376, 388, 692, 488, 500};
inline constexpr PlaceBlocks kZips = {396, 432, 444, 456, 468, 480, 704, 512, 524};

inline constexpr std::size_t kStreetNames = 536;        ///< Name references; its count is the number of streets.
inline constexpr std::size_t kStreetPartIndexes = 548;  ///< Row in the three tables of name parts.
inline constexpr std::size_t kStreetFirstAreas = 560;   ///< The area number at the start of the street's stream.
/// Start of each street's stream in `kStreetStreams` (0-based), with a closing entry: u32 each when the width of
/// `kStreetStreamHigh` is 0 (the wide layout), else u16 each with bits 16 to 23 in that table of u8 (the narrow one).
inline constexpr std::size_t kStreetStreamLow = 572;
inline constexpr std::size_t kStreetStreamHigh = 584;

inline constexpr std::size_t kLinkPairFirst = 596;  ///< Street ids; its count is the number of pairs.
inline constexpr std::size_t kLinkPairSecond = 608;
inline constexpr std::size_t kLinkTripleFirst = 620;
inline constexpr std::size_t kLinkTripleSecond = 632;
inline constexpr std::size_t kLinkTripleThird = 644;

inline constexpr std::size_t kStreetPartA = 656;  ///< Qualifiers: slots of `width` bytes, each zero-terminated.
inline constexpr std::size_t kStreetPartB = 668;  ///< Prefixes.
inline constexpr std::size_t kStreetPartC = 680;  ///< Suffixes.

/// For each link: 0, a street id, street count + pair number, or street count + pair count + triple number. Its count
/// is the number of links.
inline constexpr std::size_t kLinkNameValues = 716;
inline constexpr std::size_t kLinkHouseBits = 728;    ///< Width 1: the link's element has a house-number block.
inline constexpr std::size_t kLinkPageNumbers = 740;  ///< u32 page codes, ascending; its count is that of link pages.
inline constexpr std::size_t kLinkPageFirstLinks = 752;  ///< u32 for each link page.
inline constexpr std::size_t kLinkPageLastLinks = 764;   ///< u32 for each link page.

inline constexpr std::size_t kSpecialLinkNames = 776;  ///< Name references.
inline constexpr std::size_t kSpecialLinks = 788;      ///< Link numbers, ascending.

inline constexpr std::size_t kHouseSide1Flags = 824;  ///< u8 for each range type.
inline constexpr std::size_t kHouseSide2Flags = 836;  ///< u8 for each range type.
inline constexpr std::size_t kStreetStreams = 848;    ///< Bytes.

/// A street's stream has an element for each of its links: a 24-bit link number, perhaps with a switch of the area,
/// then the house-number block when the link's house bit is set.
namespace element {
inline constexpr std::size_t kValueSize = 3;
/// Wide layout: a value with both of these bits holds the new area, and the 24-bit link number follows.
inline constexpr std::uint32_t kWideAreaSwitch = 0xC00000;
/// Narrow layout: a value with this bit holds the link number, and the new area follows as a u16.
inline constexpr std::uint32_t kNarrowAreaSwitch = 0x800000;
inline constexpr std::size_t kNarrowAreaSize = 2;
}  // namespace element

/// A house-number block is a range type (u8; 0 ends the block), a byte with the length codes of side 1 (low half) and
/// side 2 (high half), then the numbers of each side whose flags for that type are not 0.
namespace house {
inline constexpr std::uint8_t kStepOne = 0x01;  ///< Every number of the range exists.
inline constexpr std::uint8_t kStepTwo = 0x02;  ///< One parity only; stored differences are halved.
inline constexpr std::uint8_t kSingle = 0x04;   ///< One number, in as many bytes as the length code says.
inline constexpr int kCodeBits = 4;
inline constexpr int kMaxSingleSize = 4;
// Codes 1 to 12 take 1 to 4 bytes, three codes to a size: base and difference descending, the same ascending, halves.
inline constexpr int kTwoWordsCode = 12;    ///< u16 to, u16 from.
inline constexpr int kTwentyBitsCode = 13;  ///< As code 12, then a byte with bits 16 to 19 of to (low) and from (high).
inline constexpr int kTwoTriplesCode = 14;  ///< 24-bit from, 24-bit to.
}  // namespace house

}  // namespace wendomarix::tab_format
