#pragma once

#include <optional>
#include <vector>

#include "art/shape.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace wendomarix::art {

/// A full-colour picture that shapes are painted on with smooth edges. It remembers how much of each pixel is covered.
class Picture {
 public:
  /// Without a background it is clear.
  explicit Picture(Size size, std::optional<Color> background = std::nullopt);

  Size GetSize() const { return size_; }

  /// `opacity` runs from 0 to 1.
  void Fill(const Shape& shape, Color color, double opacity = 1);
  /// Replaces pixels by those of the other picture, which must fit.
  void Paste(Point top_left, const Picture& other);

  /// The colour of what covers the pixel, however little of it that is.
  Color At(Point pixel) const;
  /// From 0 for a clear pixel to 1.
  double Coverage(Point pixel) const { return Cell(pixel).coverage; }
  void Set(Point pixel, Color color);

 private:
  /// The channels are multiplied by the coverage.
  struct Paint {
    double red = 0;
    double green = 0;
    double blue = 0;
    double coverage = 0;
  };

  Paint& Cell(Point pixel) { return cells_.at(pixel.y * size_.width + pixel.x); }
  const Paint& Cell(Point pixel) const { return cells_.at(pixel.y * size_.width + pixel.x); }
  void Cover(Point pixel, Color color, double share);

  Size size_;
  std::vector<Paint> cells_;
};

}  // namespace wendomarix::art
