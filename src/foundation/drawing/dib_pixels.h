#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/os/bytes.h"

namespace wendomarix {

enum class DibCompression : std::uint32_t { kNone = 0, kBitFields = 3 };

/// Red, green and blue in five bits each.
inline constexpr std::array<std::uint32_t, 3> kMasks555 = {0x7C00, 0x03E0, 0x001F};

/// How the bits of a device-independent bitmap are laid out.
struct DibInfo {
  int width = 0;
  int height = 0;  ///< Positive when the bottom row comes first.
  int planes = 0;
  int bit_count = 0;
  DibCompression compression = DibCompression::kNone;
  std::uint32_t image_size = 0;  ///< Bytes of bits.
  int pixels_per_metre_x = 0;
  int pixels_per_metre_y = 0;
  std::uint32_t colors_used = 0;
  std::uint32_t colors_important = 0;
  std::vector<std::uint32_t> color_table;  ///< 0x00RRGGBB up to 8 bits a pixel; the channel masks for 16 and 32.

  bool operator==(const DibInfo&) const = default;
};

/// The entries of the colour table: `colors_used` when that is a possible number, else all that the depth has.
int ColorEntryCount(int bit_count, std::uint32_t colors_used);

/// Rows are filled up to a multiple of four bytes.
std::int64_t BytesPerLine(int width, int bit_count);

/// Bytes of all rows.
std::int64_t FullImageSize(const DibInfo& info);

/// Whether the layout is one that can be decoded, and neither the bits nor the decoded picture pass 31 bits in size.
bool IsDecodable(const DibInfo& info);

/// Bits that are missing read as zeros.
Surface DecodeDib(const DibInfo& info, ByteView bits);

/// The rows of the picture, bottom first, in 16 bits with `kMasks555`.
Bytes EncodeDib555(const Surface& picture);

}  // namespace wendomarix
