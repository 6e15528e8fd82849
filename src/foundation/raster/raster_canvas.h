#pragma once

#include <span>
#include <vector>

#include "foundation/raster/line_shape.h"
#include "platform/gfx/draw_context.h"

namespace wendomarix {

/// An off-screen picture with a drawing context on it, and a fast rasteriser for map lines of 1 to 16 pixels that
/// writes into the same pixels.
///
/// The rasteriser keeps the centre of every line kMargin pixels inside the edges, which spares it a bounds test for
/// each pixel.
class CRasterCanvas {
 public:
  static constexpr int kMargin = 10;

  CRasterCanvas() = default;
  CRasterCanvas(const CRasterCanvas&) = delete;
  CRasterCanvas& operator=(const CRasterCanvas&) = delete;
  virtual ~CRasterCanvas() = default;

  /// Replaces the picture; odd sides are rounded down. False when that leaves no pixels, or memory runs out.
  bool Allocate(Size size, Color fill);
  /// Frees the picture and resets the line style and the drawing context.
  void Destroy();

  bool Exists() const { return !surface_.IsEmpty(); }
  Size GetSize() const { return surface_.GetSize(); }
  /// While no picture exists it draws nothing.
  DrawContext& GetDC() { return context_; }
  const Surface& GetSurface() const { return surface_; }
  std::span<Pixel> GetBits16() { return surface_.Pixels(); }
  /// The pixel value that a colour gets; 0 while no picture exists.
  Pixel GetNativeColor16(Color color) const { return Exists() ? color.ToPixel() : 0; }

  void Fill(Color color) { surface_.Fill(color); }

  /// Sets how the following lines are drawn. The middle `inner_width` pixels are left alone, so that a road's outline
  /// and its filling do not draw over each other; 0 gives a solid line. Widths above kMaxLineWidth count as that.
  /// Unless 0 <= inner_width < outer_width the result is false, and lines are one pixel wide in the new colour.
  bool SetLineStyle(int inner_width, int outer_width, Color color);

  void DrawPolyline(std::span<const Point> points);
  /// Draws both end pixels.
  void DrawThinSegment(Point from, Point to);
  /// Ends that are not cut off are rounded. A segment without length draws nothing.
  void DrawWideSegment(Point from, Point to);

 private:
  int OffsetOf(Point point) const { return point.y * surface_.Width() + point.x; }
  void MakeCrossSection(int direction);
  void TraceLine(Point from, Point to);
  void DrawCap(Point centre);

  Surface surface_;
  DrawContext context_{surface_};
  ClipBox clip_box_;
  Pixel line_pixel_ = 0;
  int inner_width_ = 0;
  int outer_width_ = 0;             ///< 0 while lines are thin.
  std::vector<int> cap_;            ///< Pixel offsets of a line's round end.
  std::vector<int> cross_section_;  ///< Pixel offsets that the segment being drawn paints at each step.
};

}  // namespace wendomarix
