#pragma once

#include <algorithm>
#include <cmath>

#include "platform/gfx/pen.h"
#include "platform/gfx/surface.h"

namespace wendomarix {

/// Fills runs of pixels with a brush, inside a clip area. Every shape comes down to this. Positions are doubles, with
/// whole numbers at the middles of pixels, so that corners far off the surface overflow nothing.
class SpanFiller {
 public:
  SpanFiller(Surface& target, const Rect& area, const Brush& brush)
      : target_(target),
        area_(area),
        pixel_(brush.color.ToPixel()),
        tile_(brush.tile && !brush.tile->IsEmpty() ? brush.tile.get() : nullptr) {}

  const Rect& Area() const { return area_; }

  /// The first row of the area at or below `y`, or the area's bottom.
  int RowFrom(double y) const { return CeilWithin(y, area_.top, area_.bottom); }

  /// From `left` up to but without `right`. The row must lie in the area.
  void Fill(int y, double left, double right) const {
    const int begin = CeilWithin(left, area_.left, area_.right);
    const int end = CeilWithin(right, area_.left, area_.right);
    if (begin >= end) return;
    const std::span<Pixel> row = target_.Row(y);
    if (!tile_) return FillPixels(row.subspan(begin, end - begin), pixel_);
    const std::span<const Pixel> tile_row = tile_->Row(y % tile_->Height());
    for (int x = begin; x < end; ++x) row[x] = tile_row[x % tile_row.size()];
  }

 private:
  static int CeilWithin(double value, int low, int high) {
    const double inside = std::clamp<double>(value, low, high);
    const int whole = static_cast<int>(inside);
    return whole < inside ? whole + 1 : whole;
  }

  Surface& target_;
  Rect area_;
  Pixel pixel_;
  const Surface* tile_;
};

}  // namespace wendomarix
