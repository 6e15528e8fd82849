#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/drawn_texts.h"
#include "platform/gfx/geometry.h"

namespace wendomarix {

/// A picture in memory: RGB565 pixels, top row first, with no gap between rows. It is a plain value.
class Surface {
 public:
  Surface() = default;
  /// A side below 1 gives an empty surface.
  explicit Surface(Size size, Color fill = kBlack);

  bool IsEmpty() const { return pixels_.empty(); }
  int Width() const { return GetSize().width; }
  int Height() const { return GetSize().height; }
  Size GetSize() const { return IsEmpty() ? Size{} : size_; }
  Rect Bounds() const { return Rect::At({}, GetSize()); }

  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }
  /// The row must exist.
  std::span<Pixel> Row(int y) { return Pixels().subspan(static_cast<std::size_t>(y) * size_.width, size_.width); }
  std::span<const Pixel> Row(int y) const {
    return Pixels().subspan(static_cast<std::size_t>(y) * size_.width, size_.width);
  }

  /// Nothing for a point outside.
  std::optional<Color> GetPixel(Point point) const;
  /// Does nothing for a point outside.
  void SetPixel(Point point, Color color);
  void Fill(Color color);
  /// A copy of that area; black where it lies outside.
  Surface Cut(const Rect& area) const;

  DrawnTexts& Texts() { return texts_; }
  const DrawnTexts& Texts() const { return texts_; }

  /// Compares sizes and pixels.
  bool operator==(const Surface& other) const { return GetSize() == other.GetSize() && pixels_ == other.pixels_; }

 private:
  Size size_;
  std::vector<Pixel> pixels_;
  DrawnTexts texts_;
};

/// The quick way to set a run of pixels.
void FillPixels(std::span<Pixel> pixels, Pixel value);

}  // namespace wendomarix
