/*
 * Does the arithmetic of device-independent bitmaps: table lengths, row sizes, and the conversion
 * of pixels to and from surfaces. `IsDecodable` is the gate: it must accept a layout before
 * `FullImageSize` or `DecodeDib` is used on it. Decoding finds each row's offset, extracts a value
 * for each pixel and turns it into a colour through the table or the channel masks.
 */
#include "foundation/drawing/dib_pixels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace wendomarix {
namespace {

using Masks = std::array<std::uint32_t, 3>;

constexpr Masks kMasks888 = {0xFF0000, 0x00FF00, 0x0000FF};
constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t kFullChannel = 255;

bool IsIndexed(int bit_count) { return bit_count == 1 || bit_count == 2 || bit_count == 4 || bit_count == 8; }

bool HasMasks(int bit_count) { return bit_count == 16 || bit_count == 32; }

std::int64_t RowCount(const DibInfo& info) { return std::abs(std::int64_t{info.height}); }

// An index past the end gives 0, so a pixel value beyond a short table is harmless and shows as
// black.
std::uint32_t TableEntry(const DibInfo& info, std::size_t index) {
  return index < info.color_table.size() ? info.color_table[index] : 0;
}

Masks MasksOf(const DibInfo& info) {
  if (info.compression == DibCompression::kBitFields) {
    return {TableEntry(info, 0), TableEntry(info, 1), TableEntry(info, 2)};
  }
  return info.bit_count == 16 ? kMasks555 : kMasks888;
}

// Scales a channel of any width to 0..255, rounded to nearest; the mask's position cancels out in
// the division. Mask 0x03E0 with green 16 gives (512 x 255 + 496) / 992 = 132. The factor is 64
// bits wide, so high masks do not overflow.
std::uint8_t Channel(std::uint32_t value, std::uint32_t mask) {
  return mask == 0 ? 0 : static_cast<std::uint8_t>(((value & mask) * kFullChannel + mask / 2) / mask);
}

/// The value of pixel x in the row that begins at that offset.
std::uint32_t PixelValue(ByteView bits, std::int64_t row, int x, int bit_count) {
  const std::int64_t first_bit = std::int64_t{x} * bit_count;
  const std::int64_t offset = row + first_bit / 8;
  if (bit_count == 32) return bits.U32(offset);
  if (bit_count == 24) return bits.U24(offset);
  if (bit_count == 16) return bits.U16(offset);
  // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte 1, shift
  // 8 - 4 - 4 = 0, the low half.
  return bits.U8(offset) >> (8 - bit_count - first_bit % 8) & ((1 << bit_count) - 1);
}

}  // namespace

// At 8 bits, 16 used colours give 16 entries, but 0 or 300 gives 256. At 24 bits the answer is 0
// whatever the header says.
int ColorEntryCount(int bit_count, std::uint32_t colors_used) {
  std::uint32_t all = 0;
  if (IsIndexed(bit_count)) all = 1u << bit_count;
  if (HasMasks(bit_count)) all = std::tuple_size_v<Masks>;
  return static_cast<int>(colors_used != 0 && colors_used <= all ? colors_used : all);
}

// Five pixels at 24 bits take 120 bits, rounded up to 128, so 16 bytes.
std::int64_t BytesPerLine(int width, int bit_count) { return ((std::int64_t{width} * bit_count + 31) & ~31) / 8; }

std::int64_t FullImageSize(const DibInfo& info) { return BytesPerLine(info.width, info.bit_count) * RowCount(info); }

bool IsDecodable(const DibInfo& info) {
  const bool known_depth = IsIndexed(info.bit_count) || HasMasks(info.bit_count) || info.bit_count == 24;
  const bool known_compression = info.compression == DibCompression::kNone ||
                                 (info.compression == DibCompression::kBitFields && HasMasks(info.bit_count));
  if (!known_depth || !known_compression || info.width <= 0 || info.height == 0) return false;
  const std::int64_t decoded_row = std::int64_t{info.width} * sizeof(Pixel);
  // Dividing the limit avoids a product that could overflow. The height was found not to be 0
  // above, and the lowest 32-bit height makes the quotient 0 and is refused, so `DecodeDib` can
  // take its absolute value.
  return std::max(BytesPerLine(info.width, info.bit_count), decoded_row) <= kLargestSize / RowCount(info);
}

Surface DecodeDib(const DibInfo& info, ByteView bits) {
  Surface picture(Size{info.width, std::abs(info.height)});
  const Masks masks = MasksOf(info);
  const bool indexed = IsIndexed(info.bit_count);
  for (int y = 0; y < picture.Height(); ++y) {
    // With a height of 3, the top row y = 0 is stored last, as row 2; a negative height keeps the
    // order.
    const std::int64_t row = BytesPerLine(info.width, info.bit_count) * (info.height > 0 ? info.height - 1 - y : y);
    const std::span<Pixel> pixels = picture.Row(y);
    for (int x = 0; x < info.width; ++x) {
      const std::uint32_t value = PixelValue(bits, row, x, info.bit_count);
      if (indexed) {
        pixels[x] = Color::FromRgb(TableEntry(info, value)).ToPixel();
      } else if (masks == kMasks888) {
        pixels[x] = Color::FromRgb(value).ToPixel();
      } else {
        pixels[x] = Color{Channel(value, masks[0]), Channel(value, masks[1]), Channel(value, masks[2])}.ToPixel();
      }
    }
  }
  return picture;
}

Bytes EncodeDib555(const Surface& picture) {
  ByteWriter bits;
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (const Pixel pixel : picture.Row(y)) {
      const Color color = Color::FromPixel(pixel);
      // The low three bits are lost: 200 is stored as 25 and decodes to 206.
      bits.U16((color.red >> 3) << 10 | (color.green >> 3) << 5 | color.blue >> 3);
    }
    // Matches `BytesPerLine`: three pixels take 6 bytes and are filled up to 8.
    bits.Align(sizeof(std::uint32_t));
  }
  return bits.Take();
}

}  // namespace wendomarix
