/*
 * Holds a .BMP image as stored bits plus two layouts, and moves it between file, memory and
 * screen. Loading and copying from a surface both end in `CreateFromInfo`, which checks the
 * layout, fits the table and bits to it and builds the palette. Drawing goes through
 * `GetMemoryDC`, which decodes at the first need. Palette changes reach `info_`, which is saved,
 * but not `pixel_info_`, which the decoder reads, so the picture keeps its colours.
 */
#include "foundation/drawing/dib_bitmap.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "foundation/drawing/bmp_format.h"
#include "foundation/util/search.h"
#include "platform/gfx/draw_context.h"
#include "platform/os/file.h"

namespace wendomarix {
namespace {

using namespace bmp_format;

// Up to this depth the table holds colours; deeper bitmaps have channel masks there or nothing.
constexpr int kDeepestIndexed = 8;
/// A file may lack some of its rows. One that lacks more has a damaged width or height, and would decode to gigabytes.
constexpr std::int64_t kMostMissingBytes = 1 << 20;

int ColorEntryOffset(int index) { return kColorTable + index * kColorEntrySize; }

// Checks that the fixed header is there before reading any field, and that the table is there
// before reading its entries. The image size is left at 0, since `LoadBmp` works it out from the
// bits it finds.
std::optional<DibInfo> ReadInfo(ByteView file) {
  if (!file.Contains(0, kColorTable) || !BytesStartWith(kMagic, file) || file.U32(kInfoSize) != kInfoHeaderSize) {
    return std::nullopt;
  }
  DibInfo info{.width = file.I32(kWidth),
               .height = file.I32(kHeight),
               .planes = file.U16(kPlanes),
               .bit_count = file.U16(kBitCount),
               .compression = static_cast<DibCompression>(file.U32(kCompression)),
               .pixels_per_metre_x = file.I32(kPixelsPerMetreX),
               .pixels_per_metre_y = file.I32(kPixelsPerMetreY),
               .colors_used = file.U32(kColorsUsed),
               .colors_important = file.U32(kColorsImportant)};
  const int entries = ColorEntryCount(info.bit_count, info.colors_used);
  // With 8 bits and `colors_used` 0 there are 256 entries, so the file must reach 54 + 256 x 4 =
  // 1078 bytes.
  if (!file.Contains(0, ColorEntryOffset(entries))) return std::nullopt;
  for (int i = 0; i < entries; ++i) info.color_table.push_back(file.U32(ColorEntryOffset(i)));
  return info;
}

bool IsPaletteSize(std::size_t count) { return count >= 1 && count <= kLargestPalette; }

}  // namespace

bool CDibBitmap::LoadBmp(const Path& path) {
  const std::optional<Bytes> content = ReadWholeFile(path);
  if (!content) return false;
  const ByteView file = *content;
  std::optional<DibInfo> info = ReadInfo(file);
  // `IsDecodable` has to pass before `FullImageSize` is used below, as it bounds the product of
  // line length and rows.
  if (!info || info->height < 0 || !IsDecodable(*info)) return false;

  const std::int64_t offset = file.U32(kBitsOffset);
  // Takes the smaller of what the header's file size leaves after the offset and what the rows
  // need, so data behind the rows stays out. A 10 x 10 picture at 24 bits needs 32 x 10 = 320
  // bytes.
  const ByteView bits = file.Sub(offset, std::min(file.U32(kFileSize) - offset, FullImageSize(*info)));
  if (bits.IsEmpty() || FullImageSize(*info) - bits.Size() > kMostMissingBytes) return false;
  // The size found, not the full one, so that a short file keeps its length; `DecodeDib` reads the
  // rest as zeros.
  info->image_size = static_cast<std::uint32_t>(bits.Size());
  return CreateFromInfo(std::move(*info), bits);
}

bool CDibBitmap::SaveBmp(const Path& path) const {
  if (IsEmpty()) return false;
  // The bits follow the table directly: with three masks they begin at 54 + 3 x 4 = 66.
  const int bits_offset = ColorEntryOffset(GetColorEntryCount());
  ByteWriter file;
  file.Chars(kMagic);
  // `image_size` equals the length of `bits_`, because `CreateFromInfo` resizes the bits to it.
  file.At(kFileSize).U32(bits_offset + info_.image_size);
  file.At(kBitsOffset).U32(bits_offset);
  file.At(kInfoSize).U32(kInfoHeaderSize);
  file.At(kWidth).I32(info_.width);
  file.At(kHeight).I32(info_.height);
  file.At(kPlanes).U16(info_.planes);
  file.At(kBitCount).U16(info_.bit_count);
  file.At(kCompression).U32(static_cast<std::uint32_t>(info_.compression));
  file.At(kImageSize).U32(info_.image_size);
  file.At(kPixelsPerMetreX).I32(info_.pixels_per_metre_x);
  file.At(kPixelsPerMetreY).I32(info_.pixels_per_metre_y);
  file.At(kColorsUsed).U32(info_.colors_used);
  file.At(kColorsImportant).U32(info_.colors_important);
  // The last header field ends at byte 54, where the table begins, so the entries need no `At`.
  for (const std::uint32_t entry : info_.color_table) file.U32(entry);
  return ReplaceFile(path, file.Raw(bits_).View());
}

bool CDibBitmap::CreateFromInfo(DibInfo info, ByteView bits) try {
  // Taken first, because they may be this bitmap's own.
  Bytes own_bits(bits.Span().begin(), bits.Span().end());
  // Clearing before the check means that a refused layout leaves the bitmap empty rather than with
  // its old content.
  Clear();
  if (!IsDecodable(info)) return false;
  if (info.image_size == 0) info.image_size = static_cast<std::uint32_t>(FullImageSize(info));
  // A short table is filled up with zeros and a long one cut, so its length is the one that
  // `ColorEntryCount` gives.
  info.color_table.resize(ColorEntryCount(info.bit_count, info.colors_used));
  own_bits.resize(info.image_size);
  bits_ = std::move(own_bits);
  // Both layouts start equal. Later only the entries of `info_.color_table` change, never their
  // number.
  pixel_info_ = info_ = std::move(info);
  return BuildPalette();
} catch (const std::bad_alloc&) {
  Clear();
  return false;
}

// The image size stays 0, which `CreateFromInfo` turns into the full one. The positive height
// matches the bottom-first rows of `EncodeDib555`.
bool CDibBitmap::CreateFromHBitmap(const Surface& picture, const Palette* palette) {
  DibInfo info{.width = picture.Width(),
               .height = picture.Height(),
               .planes = 1,
               .bit_count = 16,
               .compression = DibCompression::kBitFields,
               .color_table = {kMasks555.begin(), kMasks555.end()}};
  if (!CreateFromInfo(std::move(info), EncodeDib555(picture))) return false;
  // The colour table holds the masks, so the palette's colours must stay out of it.
  if (palette) palette_ = *palette;
  return true;
}

const Surface* CDibBitmap::GetMemoryDC() const {
  if (IsEmpty()) return nullptr;
  // Decodes by `pixel_info_`, so a colour table changed since creation has no effect, even after a
  // release.
  if (picture_.IsEmpty()) picture_ = DecodeDib(pixel_info_, bits_);
  return &picture_;
}

bool CDibBitmap::Draw(DrawContext& target, Point top_left) const {
  const Surface* picture = GetMemoryDC();
  if (picture) target.Blit(top_left, *picture);
  return picture != nullptr;
}

bool CDibBitmap::StretchDraw(DrawContext& target, const Rect& area) const {
  const Surface* picture = GetMemoryDC();
  if (picture) target.StretchBlit(area, *picture, picture->Bounds());
  return picture != nullptr;
}

// Without colours in the table, the entry count picks the standard palette: three masks give the
// 16-colour one, and 24 bits, with no entries, all 256. An empty bitmap ends with no palette.
bool CDibBitmap::BuildPalette() {
  palette_ = ReadDibColorTable(0, GetColorEntryCount());
  if (IsEmpty()) return false;
  if (palette_.empty()) palette_ = CreateStdPalette(GetColorEntryCount());
  return true;
}

bool CDibBitmap::SetPalette(const Palette& palette) {
  if (IsPaletteSize(palette.size())) return SetLogPalette(palette);
  palette_.clear();
  return false;
}

bool CDibBitmap::SetLogPalette(const Palette& palette) {
  if (!IsPaletteSize(palette.size())) {
    BuildPalette();
    return false;
  }
  palette_ = palette;
  // At 24 bits there is no table to fill, and taking the palette is enough for success.
  return info_.color_table.empty() || FillColorTable(palette_);
}

bool CDibBitmap::FillColorTable(std::span<const Color> colors) {
  if (!IsPaletteSize(colors.size()) || info_.color_table.empty()) return false;
  // Stops at the shorter of the two: 16 colours put into a table of 256 leave the last 240 entries
  // as they were.
  std::ranges::transform(colors.first(std::min(colors.size(), info_.color_table.size())), info_.color_table.begin(),
                         &Color::ToRgb);
  return true;
}

Palette CDibBitmap::ReadDibColorTable(int first, int end) const {
  Palette colors;
  if (pixel_info_.bit_count > kDeepestIndexed) return colors;
  // The limits are clamped to the table. The count comes from `info_`, but it holds for
  // `pixel_info_` too, since both tables have the same length.
  for (int i = std::max(first, 0); i < std::min(end, GetColorEntryCount()); ++i) {
    colors.push_back(Color::FromRgb(pixel_info_.color_table[i]));
  }
  return colors;
}

}  // namespace wendomarix
