#pragma once

#include <cstdint>
#include <string_view>

/// A .BMP file with the 40-byte information header. Offsets count from the start of the file.
namespace wendomarix::bmp_format {

inline constexpr std::string_view kMagic = "BM";
inline constexpr int kFileSize = 2;          ///< u32
inline constexpr int kBitsOffset = 10;       ///< u32
inline constexpr int kInfoSize = 14;         ///< u32, always `kInfoHeaderSize`
inline constexpr int kWidth = 18;            ///< i32
inline constexpr int kHeight = 22;           ///< i32
inline constexpr int kPlanes = 26;           ///< u16
inline constexpr int kBitCount = 28;         ///< u16
inline constexpr int kCompression = 30;      ///< u32
inline constexpr int kImageSize = 34;        ///< u32
inline constexpr int kPixelsPerMetreX = 38;  ///< i32
inline constexpr int kPixelsPerMetreY = 42;  ///< i32
inline constexpr int kColorsUsed = 46;       ///< u32
inline constexpr int kColorsImportant = 50;  ///< u32
inline constexpr int kColorTable = 54;       ///< u32 entries: colours as 0x00RRGGBB, or three channel masks

inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr int kColorEntrySize = 4;

}  // namespace wendomarix::bmp_format
