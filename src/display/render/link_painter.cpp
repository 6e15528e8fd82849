/*
 * Draws roads as polylines, either from their full geometry or, at coarse zoom, from a page's
 * simplified records. Full links are decoded and projected into buffers that are reused from link
 * to link, while simplified records go through a `LineClipper`. Both ways add a label anchor at
 * the middle of the line when labels are wanted. The caller must have set the line style.
 */
#include "display/render/link_painter.h"

#include <cstdlib>

#include "display/labels/map_labels.h"
#include "display/render/line_clipper.h"
#include "foundation/raster/raster_canvas.h"

namespace wendomarix {
namespace {

using namespace map_format;

/// A simplified road is named only when it is longer than this, along one axis.
constexpr int kShortestNamedSpanDots = 8 * kCoarseDots;

/// Whether the segment in the middle of a line is more than twice as high as wide.
bool IsSteepInTheMiddle(std::span<const Point> points) {
  // At least two points are needed. Two points give segment 0, and five give the one from point 2
  // to point 3.
  const std::size_t middle = (points.size() - 1) / 2;
  const Point step = points[middle + 1] - points[middle];
  // A step of (10, 25) counts as steep, since 25 / 2 is 12; a step of (10, 20) does not.
  return std::abs(step.x) < std::abs(step.y) / 2;
}

DotPoint FirstPointOfSimplified(ByteView record) {
  constexpr int kNibble = 0xF0;
  // One byte refines both coordinates: its high four bits add to x, and the shift brings the bits
  // for y into the same place. A byte of 0x35 adds 48 to x.
  const int fine = record.U8(simplified_link::kFine);
  return {record.U16(simplified_link::kCoarseX) * kCoarseDots + (fine & kNibble),
          record.U16(simplified_link::kCoarseY) * kCoarseDots + (fine << simplified_link::kFineShift & kNibble)};
}

}  // namespace

void LinkPainter::DrawLinkPage(const PageDesc& page) {
  if (call_.view.IsSimplified(page)) {
    DrawSimplifiedLinks(page);
  } else if (page.object_count != 0) {
    ForEachLinkNear(page, call_.view.grid_cells, call_.view.coarse_window,
                    [this](int index, const LinkShape& shape) { DrawShape(index, shape); });
  }
}

void LinkPainter::DrawLink(const MapObject& link) {
  const auto shape = FindLinkShape(link);
  // A link without a shape is passed over, as is one that cannot reach the picture.
  if (shape && shape->MayTouch(call_.view.coarse_window)) DrawShape(link.index, *shape);
}

void LinkPainter::DrawShape(int index, const LinkShape& shape) {
  shape.DecodeStoredPointsInto(dots_);
  points_.clear();
  for (const DotPoint dots : dots_) points_.push_back(call_.view.transform.ToRaster(dots));
  // This also guards the label below, whose steepness test reads two neighbouring points.
  if (points_.size() < 2) return;
  call_.raster.DrawPolyline(points_);
  if (labels_) labels_->AddLabel({MiddleOf(points_), IsSteepInTheMiddle(points_), index});
}

void LinkPainter::DrawSimplifiedLinks(const PageDesc& page) {
  LineClipper clipper(call_.view.transform, page);
  ByteView rest = page.simplified_data;
  for (std::uint32_t i = 0; i < page.simplified_count; ++i) {
    // Records lie back to back and differ in length, so the delta count in the header is needed to
    // find the next one.
    const ByteView record =
        rest.Sub(0, simplified_link::kHeaderSize + rest.U16(simplified_link::kDeltaCount) * kDeltaSize);
    if (record.IsEmpty()) return;
    // The step to the next record comes before the tests, so that `continue` does not stay on the
    // same one.
    rest = rest.From(record.Size());

    const DotBox box = ReadCoarseBox(record, simplified_link::kBox);
    if (!box.Touches(call_.view.coarse_window)) continue;
    const auto points = clipper.Clip(FirstPointOfSimplified(record), record.From(simplified_link::kHeaderSize));
    if (points.size() < 2) continue;
    call_.raster.DrawPolyline(points);

    // The longer side of the box is measured, so a winding road within a small box gets no name.
    if (labels_ && std::max(box.max_x - box.min_x, box.max_y - box.min_y) > kShortestNamedSpanDots) {
      const int name = MakeLong24(record.U8(simplified_link::kNameHigh), record.U16(simplified_link::kNameLow));
      // Here the index holds the 24-bit name from the record, whereas `DrawShape` passes the index
      // of the link.
      labels_->AddLabel({.position = MiddleOf(points), .index = name});
    }
  }
}

}  // namespace wendomarix
