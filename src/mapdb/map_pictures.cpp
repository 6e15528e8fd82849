/*
 * Decodes the pictures stored behind draw and label styles into surfaces and gives them out by
 * key, as a bitmap, a brush or a centred blit. CreateMapBitmaps runs over the scales that
 * ReadScales has parsed, and AddPictures appends each new picture to one vector. That vector has
 * to stay in ascending key order, because Find searches it by halving. The public lookups go
 * through SelectMapBitmap, which shows the message when a key is not there.
 */
#include "mapdb/map_pictures.h"

#include <algorithm>

#include "mapdb/map_host.h"
#include "platform/gfx/draw_context.h"

namespace wendomarix {
namespace {

namespace picture = map_format::picture;

constexpr TextView kCaption = u"MapOpen Error:";

// Does no bounds check of its own: it relies on HoldsPicture having accepted the same bytes while
// the style was read. The view must start at the picture's header.
std::shared_ptr<const Surface> ReadPicture(ByteView bytes) {
  auto surface = std::make_shared<Surface>(Size{bytes.I32(picture::kWidth), bytes.I32(picture::kHeight)});
  const std::size_t row_size = picture::RowSize(surface->Width());
  for (int y = 0; y < surface->Height(); ++y) {
    for (int x = 0; x < surface->Width(); ++x) {
      surface->SetPixel({x, y}, ReadRgbPixel(bytes, picture::kRows + y * row_size + x * picture::kPixelSize));
    }
  }
  return surface;
}

}  // namespace

std::optional<MapPictures> MapPictures::CreateMapBitmaps(ByteView scales_block,
                                                         std::span<const ScaleRecord> scales) try {
  // A key is the offset of a style, and the picture starts right behind that style. With the
  // style's size skipped here, From(key) lands on the picture itself.
  const ByteView behind_draw_styles = scales_block.From(map_format::draw_style::kSize);
  const ByteView behind_label_styles = scales_block.From(map_format::label_style::kSize);
  MapPictures pictures;
  bool in_order = true;
  for (const ScaleRecord& scale : scales) {
    // The order is checked across both loops and from scale to scale, since they fill the same
    // vector. `&=` still calls AddPictures after a failure, but the result stays false.
    for (const PageRef& ref : scale.page_refs) in_order &= pictures.AddPictures(ref.draw_style, behind_draw_styles);
    for (const PageRef& ref : scale.page_refs) in_order &= pictures.AddPictures(ref.label_style, behind_label_styles);
  }
  if (in_order) return pictures;
  ShowMapMessage(u"Bad Bitmaps order!", kCaption);
  return std::nullopt;
} catch (const std::bad_alloc&) {
  ShowMapMessage(u"No memory for Bitmaps creation!", kCaption);
  return std::nullopt;
}

// Takes the day picture before the night one. A missing style or picture is no error.
template <typename Style>
bool MapPictures::AddPictures(const std::optional<DayAndNight<Style>>& styles, ByteView behind_styles) {
  if (!styles) return true;
  for (const std::optional<StylePicture>& picture : {styles->day.picture, styles->night.picture}) {
    // A known key is skipped before the order is checked, so styles may share pictures across
    // scales: keys 100, 300, 100 pass, while 100, 300, 200 fail at 200.
    if (!picture || Find(picture->key)) continue;
    if (!bitmaps_.empty() && picture->key < bitmaps_.back().picture.key) return false;
    bitmaps_.push_back({*picture, ReadPicture(behind_styles.From(picture->key))});
  }
  return true;
}

const MapBitmap* MapPictures::Find(std::uint32_t key) const {
  // Finds the first key that is not below the wanted one, so equality must still be tested. The
  // pointer given leads into bitmaps_ and lasts no longer than its elements.
  const auto found = std::ranges::lower_bound(bitmaps_, key, {}, [](const MapBitmap& b) { return b.picture.key; });
  return found != bitmaps_.end() && found->picture.key == key ? &*found : nullptr;
}

const MapBitmap* MapPictures::SelectMapBitmap(std::uint32_t key) const {
  const MapBitmap* bitmap = Find(key);
  if (!bitmap) ShowMapMessage(bitmaps_.empty() ? u"No Bitmaps in map data!" : u"Error in bitmap address!", kCaption);
  return bitmap;
}

std::optional<Brush> MapPictures::GetMapBitmapBrush(std::uint32_t key) const {
  const MapBitmap* bitmap = SelectMapBitmap(key);
  if (!bitmap) return std::nullopt;
  return Brush{.tile = bitmap->surface};
}

bool MapPictures::DrawMapBitmap(std::uint32_t key, DrawContext& context, Point centre) const {
  const MapBitmap* bitmap = SelectMapBitmap(key);
  if (!bitmap) return false;
  const Surface& surface = *bitmap->surface;
  // Halves are rounded down: a surface 15 wide centred on x 100 starts at 93. For a transparent
  // picture the top left pixel gives the colour to leave out.
  context.Blit({centre.x - surface.Width() / 2, centre.y - surface.Height() / 2}, surface,
               bitmap->picture.transparent ? surface.GetPixel({0, 0}) : std::nullopt);
  return true;
}

}  // namespace wendomarix
