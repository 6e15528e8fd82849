#include "platform/gfx/surface.h"

#include <algorithm>

#include "platform/gfx/draw_context.h"

namespace wendomarix {

Surface::Surface(Size size, Color fill) {
  if (size.width < 1 || size.height < 1) return;
  size_ = size;
  pixels_.assign(static_cast<std::size_t>(size.width) * size.height, fill.ToPixel());
}

std::optional<Color> Surface::GetPixel(Point point) const {
  if (!Bounds().Contains(point)) return std::nullopt;
  return Color::FromPixel(Row(point.y)[point.x]);
}

void Surface::SetPixel(Point point, Color color) {
  if (Bounds().Contains(point)) Row(point.y)[point.x] = color.ToPixel();
}

void Surface::Fill(Color color) {
  FillPixels(pixels_, color.ToPixel());
  texts_ = {};
}

Surface Surface::Cut(const Rect& area) const {
  Surface piece(area.GetSize());
  DrawContext(piece).Blit({}, *this, area);
  return piece;
}

void FillPixels(std::span<Pixel> pixels, Pixel value) {
  // Blocks of a fixed size become vector stores, which a plain fill of 16-bit values does not at -O2.
  constexpr std::size_t kBlock = 16;
  for (; pixels.size() >= kBlock; pixels = pixels.subspan(kBlock)) std::fill_n(pixels.data(), kBlock, value);
  std::ranges::fill(pixels, value);
}

}  // namespace wendomarix
