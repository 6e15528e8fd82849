/*
 * Reads the names and icons of one level of the classification. `Read` checks the index tables and
 * turns every icon into a surface at once, while names stay as views on the file and are decoded
 * at each call of `Name`. Ids are 1-based. An index entry holds a position plus 1, or 0 when there
 * is nothing.
 */
#include "mapdb/poi/poi_level.h"

#include <algorithm>

#include "mapdb/format/poi_format.h"
#include "mapdb/map_pictures.h"
#include "mapdb/poi/poi_names.h"
#include "platform/gfx/surface.h"

namespace wendomarix {
namespace {

using namespace poi_format;

/// The key colour of an icon whose first pixel is black, so that it keeps its black.
constexpr Color kSpareKeyColor = Color::FromRgb(0xFF0000);

/// Null when the record leaves the file.
std::shared_ptr<const Surface> ReadIcon(ByteView record) {
  // A negative size is taken as 0, which leaves a blank white icon.
  const std::int64_t width = std::max(record.I32(icon::kWidth), 0);
  const std::int64_t height = std::max(record.I32(icon::kHeight), 0);
  const ByteView pixels = record.From(icon::kPixels);
  // Dividing the bytes available, not multiplying the pixels needed, keeps the numbers small: two
  // 31-bit sides give a product that still fits in 64 bits.
  if (pixels.IsEmpty() || width * height > pixels.Size() / std::int64_t{icon::kPixelSize}) return nullptr;

  const Color first = ReadRgbPixel(pixels, 0);
  const Color key = first == kBlack ? kSpareKeyColor : first;
  // Starts out white, so skipped pixels and the space beside a small icon need no drawing. A 12 x
  // 20 icon fills 12 columns, loses its last 4 rows and leaves 4 columns white.
  auto surface = std::make_shared<Surface>(Size{icon::kShownSide, icon::kShownSide}, kWhite);
  for (int y = 0; y < height && y < icon::kShownSide; ++y) {
    for (int x = 0; x < width && x < icon::kShownSide; ++x) {
      // Rows are as long as the stored width even when the icon is cut: at width 20, pixel (3, 2)
      // is number 43.
      const Color color = ReadRgbPixel(pixels, (y * width + x) * icon::kPixelSize);
      if (color != key) surface->SetPixel({x, y}, color);
    }
  }
  return surface;
}

// A count of 0 gives a valid empty index. An empty view for any other count means that the table
// leaves the file.
std::optional<ByteView> ReadIndex(ByteView file, std::uint32_t offset, std::uint32_t count) {
  const ByteView index = file.Sub(offset, count * level::kIndexEntrySize);
  return count != 0 && index.IsEmpty() ? std::nullopt : std::optional(index);
}

}  // namespace

std::optional<PoiLevel> PoiLevel::Read(ByteView file, std::size_t descriptor_offset) {
  const ByteView descriptor = file.From(descriptor_offset);
  const auto names = ReadIndex(file, descriptor.U32(level::kNameIndex), descriptor.U32(level::kNameCount));
  const auto icons = ReadIndex(file, descriptor.U32(level::kIconIndex), descriptor.U32(level::kIconCount));
  if (!names || !icons || descriptor.U32(level::kNameTexts) > file.Size()) return std::nullopt;

  PoiLevel result;
  result.name_index_ = *names;
  result.name_texts_ = file.From(descriptor.U32(level::kNameTexts));
  // The icon area comes from the file header, not from the descriptor, so all levels share it.
  const ByteView icon_area = file.From(file.U32(header::kIconArea));
  for (std::int64_t at = 0; at < icons->Size(); at += level::kIndexEntrySize) {
    const std::uint32_t position = icons->U32(at);
    // A missing or unreadable icon still takes its place as null, since `GetIcon` finds an icon by
    // its id minus 1.
    result.icons_.push_back(position != 0 ? ReadIcon(icon_area.From(position - 1)) : nullptr);
  }
  return result;
}

Text PoiLevel::Name(int id, std::string_view language) const {
  const std::uint32_t position = id >= 1 ? name_index_.U32((id - 1) * level::kIndexEntrySize) : 0;
  return position != 0 ? GetLocalizedText(name_texts_.From(position - 1), language) : Text();
}

std::shared_ptr<const Surface> PoiLevel::GetIcon(int id) const {
  return id >= 1 && id <= std::ssize(icons_) ? icons_[id - 1] : nullptr;
}

}  // namespace wendomarix
