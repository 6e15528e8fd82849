/*
 * Draws map lines by adding precomputed pixel offsets to a position that walks along the clipped
 * centre line. Setting a line style prepares the pixel value and the round cap; each wide segment
 * then builds a cross-section for its direction and drags it along the walk. These offsets contain
 * the row length of the current picture, so a new picture needs its line style set again. Bounds
 * are settled once by clipping the centre.
 */
#include "foundation/raster/raster_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace wendomarix {
namespace {

/// Walks from one pixel towards another, a step along the longer axis at a time, in pixel offsets.
class LineWalk {
 public:
  LineWalk(Point delta, int stride) {
    const int x_step = delta.x < 0 ? -1 : 1;
    const int y_step = delta.y < 0 ? -stride : stride;
    const bool level = std::abs(delta.x) >= std::abs(delta.y);
    major_step_ = level ? x_step : y_step;
    minor_step_ = level ? y_step : x_step;
    major_length_ = std::abs(level ? delta.x : delta.y);
    minor_length_ = std::abs(level ? delta.y : delta.x);
    error_ = 2 * minor_length_ - major_length_;
  }

  int StepCount() const { return major_length_; }
  int MajorStep() const { return major_step_; }

  /// The sideways part of the next step, which is often 0.
  int NextMinorStep() {
    // The error term decides when to step sideways: it grows by twice the minor length and drops
    // by twice the major length after a sideways step. For a delta of (5, 2) it starts at -1 and
    // the five steps go straight, sideways, straight, sideways, straight.
    const bool sideways = error_ >= 0;
    error_ += 2 * (minor_length_ - (sideways ? major_length_ : 0));
    return sideways ? minor_step_ : 0;
  }
  int NextStep() { return NextMinorStep() + major_step_; }

 private:
  int major_step_;
  int minor_step_;
  int major_length_;
  int minor_length_;
  int error_;
};

// Widths up to 2 give 0, 3 gives 1 and 16 gives 7.
int HalfWidth(int width) { return width > 2 ? (width - 1) / 2 : 0; }

}  // namespace

bool CRasterCanvas::Allocate(Size size, Color fill) {
  // The old picture goes first, so a failed allocation leaves an empty canvas and not the previous
  // picture.
  Destroy();
  try {
    surface_ = Surface({size.width & ~1, size.height & ~1}, fill);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The bounds are inclusive: a width of 100 allows centres from 10 to 89. A side of 20 or less
  // leaves an inverted box, which the clipping rejects, so no line is drawn.
  clip_box_ = {kMargin, kMargin, surface_.Width() - kMargin - 1, surface_.Height() - kMargin - 1};
  return Exists();
}

void CRasterCanvas::Destroy() {
  surface_ = Surface();
  context_.SetState({});
  clip_box_ = {};
  SetLineStyle(0, 0, kBlack);
}

bool CRasterCanvas::SetLineStyle(int inner_width, int outer_width, Color color) {
  // Starts from the thin style, so that each early return below leaves a usable state. An outer
  // width of 1 succeeds but also stays at 0 here, which is how polylines recognise thin lines.
  inner_width_ = outer_width_ = 0;
  line_pixel_ = GetNativeColor16(color);
  cap_.clear();
  inner_width = std::min(inner_width, kMaxLineWidth);
  outer_width = std::min(outer_width, kMaxLineWidth);
  if (!Exists() || inner_width < 0 || inner_width >= outer_width) return false;
  if (outer_width == 1) return true;

  inner_width_ = inner_width;
  outer_width_ = outer_width;
  for (const Point offset : CapRings(HalfWidth(inner_width), HalfWidth(outer_width))) cap_.push_back(OffsetOf(offset));
  return true;
}

void CRasterCanvas::DrawPolyline(std::span<const Point> points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (outer_width_ == 0) {
      DrawThinSegment(points[i - 1], points[i]);
    } else {
      DrawWideSegment(points[i - 1], points[i]);
    }
  }
}

void CRasterCanvas::DrawThinSegment(Point from, Point to) {
  const auto segment = ClipSegment(from, to, clip_box_);
  if (!segment) return;
  const std::span<Pixel> pixels = surface_.Pixels();
  LineWalk walk(segment->end - segment->start, surface_.Width());
  int position = OffsetOf(segment->start);
  // The loop paints each pixel before stepping on and so leaves out the last one, which is painted
  // afterwards. A segment without length thus still gets its single pixel.
  for (int step = 0; step < walk.StepCount(); ++step, position += walk.NextStep()) pixels[position] = line_pixel_;
  pixels[OffsetOf(segment->end)] = line_pixel_;
}

void CRasterCanvas::DrawWideSegment(Point from, Point to) {
  const auto segment = ClipSegment(from, to, clip_box_);
  // Equal ends have no direction, and the direction lookup needs a non-zero vector.
  if (!segment || segment->start == segment->end) return;
  const Point delta = segment->end - segment->start;
  MakeCrossSection(DirectionIndex(delta.x, delta.y));
  // An end that was moved lies at the clip box, where the line really goes on, so it gets no cap.
  if (!segment->start_moved) DrawCap(segment->start);
  if (!segment->end_moved) DrawCap(segment->end);

  const std::span<Pixel> pixels = surface_.Pixels();
  const Pixel pixel = line_pixel_;
  LineWalk walk(delta, surface_.Width());
  int position = OffsetOf(segment->start);
  for (int step = 0; step < walk.StepCount(); ++step, position += walk.NextStep()) {
    for (const int offset : cross_section_) pixels[position + offset] = pixel;
  }
}

void CRasterCanvas::MakeCrossSection(int direction) {
  const LineEdges outer = EdgesOfLine(outer_width_, direction);
  const LineEdges inner = EdgesOfLine(inner_width_, direction);
  cross_section_.clear();
  TraceLine(outer.first, inner.first);
  TraceLine(outer.second, inner.second);
  // With an inner width of 0 both traces run to the centre but can stop just short of it, so the
  // centre is added here.
  if (HalfWidth(inner_width_) == 0) cross_section_.push_back(0);
}

// The path has no diagonal steps, which would leave holes when it is dragged along a slanted line. It stops short of
// `to` unless that is all there is.
void CRasterCanvas::TraceLine(Point from, Point to) {
  LineWalk walk(to - from, surface_.Width());
  int position = OffsetOf(from);
  if (walk.StepCount() == 0) cross_section_.push_back(position);
  // From (0, -5) to (-1, -3) this collects (0, -5), (-1, -5) and (-1, -4): the sideways move gets
  // a pixel of its own before the major step.
  for (int step = 0; step < walk.StepCount(); ++step, position += walk.MajorStep()) {
    cross_section_.push_back(position);
    if (const int sideways = walk.NextMinorStep()) cross_section_.push_back(position += sideways);
  }
}

void CRasterCanvas::DrawCap(Point centre) {
  const std::span<Pixel> pixels = surface_.Pixels();
  const int position = OffsetOf(centre);
  for (const int offset : cap_) pixels[position + offset] = line_pixel_;
}

}  // namespace wendomarix
