#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mapdb/format/object_format.h"

/// Layout of the map file: a header, a block of scales with their styles, and a block of pages with their objects.
/// All values are little-endian and unaligned; colours are 0x00BBGGRR. Link geometry is in link_format.h,
/// the other objects are in object_format.h.
namespace wendomarix::map_format {

inline constexpr std::string_view kMagic = "RKMP";  ///< The first and the last four bytes of the file.
inline constexpr std::uint32_t kVersion = 0x20001;

/// Degrees of latitude in one metre: with the header's metres per dot it fixes the projection.
inline constexpr double kDegreesPerMetre = 8.99321605918731e-06;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

/// Boxes and split coordinates count in squares of 256 dots.
inline constexpr int kCoarseDots = 1 << kCoarseShift;

namespace header {
inline constexpr std::size_t kMagic = 0;
inline constexpr std::size_t kVersion = 4;   ///< u32
inline constexpr std::size_t kIdentity = 8;  ///< The same bytes stand in the tab and POI files of this map.
inline constexpr std::size_t kIdentitySize = 120;
inline constexpr std::size_t kDrivingSide = 132;  ///< u32: 0 when traffic keeps to the right.
// Doubles, in degrees. The limits run lon, lat, lon, lat; the two boxes run lon, lon, lat, lat.
inline constexpr std::size_t kMinLongitude = 136;
inline constexpr std::size_t kMinLatitude = 144;
inline constexpr std::size_t kMaxLongitude = 152;
inline constexpr std::size_t kMaxLatitude = 160;
inline constexpr std::size_t kCentreLongitude = 168;
inline constexpr std::size_t kCentreLatitude = 176;
inline constexpr std::size_t kCheckBox = 184;  ///< A `degree_box` within the limits; only validated.
inline constexpr std::size_t kReferenceLatitude = 216;
inline constexpr std::size_t kMetresPerDot = 224;   ///< double
inline constexpr std::size_t kMinZoom = 232;        ///< u32
inline constexpr std::size_t kMaxZoom = 236;        ///< u32
inline constexpr std::size_t kScaleCount = 240;     ///< u32
inline constexpr std::size_t kPageCount = 244;      ///< u32
inline constexpr std::size_t kFileSize = 248;       ///< u32
inline constexpr std::size_t kMaxPoints = 252;      ///< u32: most points of a link, line, area part or simplified link.
inline constexpr std::size_t kIndexCellSize = 256;  ///< u32: side of a cell of the object cell indexes, in dots.
inline constexpr std::size_t kGridShift = 260;      ///< u32: dot >> low byte = cell of the link grid.
inline constexpr std::size_t kScalesBlock = 264;    ///< u32 offset from the start of the file.
inline constexpr std::size_t kPagesBlock = 268;     ///< u32 offset from the start of the file.
inline constexpr std::size_t kViewBox = 272;        ///< A `degree_box`; absent when both latitudes are 0.
inline constexpr std::size_t kSize = 512;
}  // namespace header

/// Four doubles.
namespace degree_box {
inline constexpr std::size_t kMinLongitude = 0;
inline constexpr std::size_t kMaxLongitude = 8;
inline constexpr std::size_t kMinLatitude = 16;
inline constexpr std::size_t kMaxLatitude = 24;
inline constexpr std::size_t kSize = 32;
}  // namespace degree_box

/// Each block starts with its tag, padded with zeros, and its records follow. Offsets inside a block count from the
/// tag.
inline constexpr std::string_view kScalesTag = "SCALES DATA BLOCK";
inline constexpr std::string_view kPagesTag = "PAGES DATA BLOCK";
inline constexpr std::size_t kTagSize = 32;

/// All fields are u32.
namespace scale_record {
inline constexpr std::size_t kZoom = 0;
inline constexpr std::size_t kDayBackground = 4;
inline constexpr std::size_t kNightBackground = 8;
inline constexpr std::size_t kPageRefCount = 12;
inline constexpr std::size_t kPageRefs = 16;
inline constexpr std::size_t kSize = 20;
}  // namespace scale_record

/// One page as one scale shows it.
namespace page_ref {
inline constexpr std::size_t kPageCode = 0;          ///< u32
inline constexpr std::size_t kHasDrawStyle = 4;      ///< u8
inline constexpr std::size_t kHasLabelStyle = 5;     ///< u8
inline constexpr std::size_t kDayDrawStyle = 8;      ///< u32 offset
inline constexpr std::size_t kNightDrawStyle = 12;   ///< u32 offset
inline constexpr std::size_t kDayLabelStyle = 16;    ///< u32 offset
inline constexpr std::size_t kNightLabelStyle = 20;  ///< u32 offset
inline constexpr std::size_t kSize = 24;
}  // namespace page_ref

namespace draw_style {
inline constexpr int kPassCount = 3;
inline constexpr std::size_t kShape = 0;        ///< u8: the symbol of point objects; 0 draws the picture.
inline constexpr std::size_t kPassEnabled = 1;  ///< u8 for each pass.
inline constexpr std::size_t kTransparent = 4;  ///< u8: the picture is keyed on its first pixel.
inline constexpr std::size_t kSizeA = 16;       ///< i32: the three sizes of the symbol.
inline constexpr std::size_t kSizeB = 20;
inline constexpr std::size_t kSizeC = 24;
inline constexpr std::size_t kPens = 28;        ///< A `pen` for each pass.
inline constexpr std::size_t kBrushColor = 80;  ///< u32
inline constexpr std::size_t kHasPicture = 88;  ///< u32: a `picture` follows the style.
inline constexpr std::size_t kSize = 96;
}  // namespace draw_style

namespace pen {
inline constexpr std::size_t kStyle = 0;   ///< i32: one of the three styles below.
inline constexpr std::size_t kWidth = 4;   ///< i32, pixels.
inline constexpr std::size_t kColor = 12;  ///< u32
inline constexpr std::size_t kSize = 16;
inline constexpr std::int32_t kSolid = 0;
inline constexpr std::int32_t kDashed = 1;
inline constexpr std::int32_t kInvisible = 5;
}  // namespace pen

namespace label_style {
inline constexpr std::size_t kTransparent = 8;   ///< i32: above 0 when the picture is keyed on its first pixel.
inline constexpr std::size_t kFontHeight = 20;   ///< i32
inline constexpr std::size_t kFontWeight = 36;   ///< i32: 400 regular, 700 bold.
inline constexpr std::size_t kTextColor = 80;    ///< u32
inline constexpr std::size_t kHasPicture = 120;  ///< u32: a `picture` follows the style.
inline constexpr std::size_t kSize = 128;
}  // namespace label_style

/// Pixels are red, green, blue; rows run from the top.
namespace picture {
inline constexpr std::size_t kWidth = 0;   ///< u32
inline constexpr std::size_t kHeight = 4;  ///< u32
inline constexpr std::size_t kRows = 8;
inline constexpr std::size_t kPixelSize = 3;
/// Rows are padded with zeros to a multiple of four bytes.
constexpr std::size_t RowSize(std::size_t width) { return (width * kPixelSize + 3) / 4 * 4; }
}  // namespace picture

/// The pages stand in strictly ascending order of their code.
namespace page_desc {
inline constexpr std::size_t kCode = 0;              ///< u32
inline constexpr std::size_t kHasCellIndex = 4;      ///< u8
inline constexpr std::size_t kHasLabels = 5;         ///< u8
inline constexpr std::size_t kKind = 7;              ///< u8 `PageKind`
inline constexpr std::size_t kObjectType = 8;        ///< u16 `ObjectType`
inline constexpr std::size_t kRoadsSign = 10;        ///< u16: 0 without link geometry, odd when in the road graph.
inline constexpr std::size_t kObjectCount = 12;      ///< u32
inline constexpr std::size_t kSimplifiedCount = 16;  ///< u32
inline constexpr std::size_t kNamesHigh = 20;        ///< u32 offset: a u8 for each object, bits 16 to 23 of its name.
inline constexpr std::size_t kCellIndex = 24;        ///< u32 offset
inline constexpr std::size_t kData = 28;             ///< u32 offset: point data, or the link-geometry block.
inline constexpr std::size_t kObjectRecords = 32;    ///< u32 offset
inline constexpr std::size_t kNamesLow = 36;         ///< u32 offset: a u16 for each object, bits 0 to 15 of its name.
inline constexpr std::size_t kSimplifiedData = 40;   ///< u32 offset
inline constexpr std::size_t kSimplifiedShift = 44;  ///< u32: 0 when the page has no simplified geometry.
inline constexpr std::size_t kSize = 56;
}  // namespace page_desc

enum class PageKind : std::uint8_t { kOrdinary = 0, kLinks = 1, kCities = 2, kZips = 3 };

enum class ObjectType : std::uint16_t {
  kPoints = 1,
  kLines = 3,
  kAreas = 5,
  kLinks = 6,
  kDeltaLines = 7,
  kDeltaAreas = 8,
};

inline constexpr std::uint16_t kRoutableRoads = 1;  ///< Roads sign of links in the road graph; also the bit to test.
inline constexpr std::uint16_t kOtherRoads = 2;     ///< Roads sign of links that are only drawn and named.

}  // namespace wendomarix::map_format
