#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "mapdb/map_style.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/pen.h"
#include "platform/os/bytes.h"

namespace wendomarix {

class DrawContext;

struct MapBitmap {
  StylePicture picture;
  std::shared_ptr<const Surface> surface;
};

/// The fill patterns and symbols of a map's styles, each named by its `StylePicture::key`. A key that no picture has is
/// reported in a message.
class MapPictures {
 public:
  /// Nothing, after a message, when the scales do not meet their pictures in ascending order, or memory runs out.
  static std::optional<MapPictures> CreateMapBitmaps(ByteView scales_block, std::span<const ScaleRecord> scales);

  int Count() const { return static_cast<int>(bitmaps_.size()); }

  const MapBitmap* SelectMapBitmap(std::uint32_t key) const;
  std::optional<Brush> GetMapBitmapBrush(std::uint32_t key) const;
  bool DrawMapBitmap(std::uint32_t key, DrawContext& context, Point centre) const;

 private:
  const MapBitmap* Find(std::uint32_t key) const;
  template <typename Style>
  bool AddPictures(const std::optional<DayAndNight<Style>>& styles, ByteView behind_styles);

  std::vector<MapBitmap> bitmaps_;  ///< By ascending key.
};

/// The colour of a pixel stored as red, green, blue.
inline Color ReadRgbPixel(ByteView bytes, std::int64_t offset) { return Color::FromBgr(bytes.U24(offset)); }

}  // namespace wendomarix
