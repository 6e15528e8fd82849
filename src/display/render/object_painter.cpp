/*
 * Draws the objects of one page for one pass of its style. The runs near the picture are matched
 * by object type to a record table and a drawing method, and `DrawEach` walks the records. Coarse
 * window tests come first, so that distant objects cost no clipping. Plain and delta objects meet
 * in `DrawPart`, which clips, draws and leaves the label anchor. The pen and brush have to be
 * selected beforehand.
 */
#include "display/render/object_painter.h"

#include "display/labels/map_labels.h"
#include "display/render/object_index.h"
#include "display/render/shape_painters.h"
#include "foundation/raster/raster_canvas.h"
#include "mapdb/map_list.h"
#include "mapdb/map_pictures.h"

namespace wendomarix {
namespace {

using namespace map_format;

/// Far more than any raster, and small enough to compute with.
constexpr int kLargestSymbol = 1 << 14;

ShapeSizes SizesOf(const DrawStyle& style) {
  // Keeps the painters' arithmetic within an int: the tick shape doubles a size, which gives at
  // most 32768 here.
  const auto limited = [](int size) { return std::clamp(size, -kLargestSymbol, kLargestSymbol); };
  return {limited(style.size_a), limited(style.size_b), limited(style.size_c)};
}

}  // namespace

void ObjectPainter::DrawPage() {
  for (const IndexRange objects : FindObjectsInView(page_, call_.view)) DrawObjects(objects);
}

void ObjectPainter::DrawObjects(IndexRange objects) {
  switch (page_.object_type) {
    case ObjectType::kPoints:
      return DrawEach(objects, page_.data, point_record::kSize, &ObjectPainter::DrawPoint);
    case ObjectType::kLines:
    case ObjectType::kAreas:
      return DrawEach(objects, page_.object_records, poly_record::kSize, &ObjectPainter::DrawPolyObject);
    case ObjectType::kDeltaLines:
    case ObjectType::kDeltaAreas:
      return DrawEach(objects, page_.object_records, delta_record::kSize, &ObjectPainter::DrawDeltaPolyObject);
    case ObjectType::kLinks:
      return;
  }
}

void ObjectPainter::DrawEach(IndexRange objects, ByteView table, std::int64_t record_size, DrawObject draw) {
  // The lowest of three limits wins: a run up to object 9, on a page of 8 objects whose table
  // holds 6 records, stops after object 5.
  const std::int64_t end = std::min({objects.last + 1, std::int64_t{page_.object_count}, table.Size() / record_size});
  for (std::int64_t index = objects.first; index < end; ++index) {
    (this->*draw)(static_cast<int>(index), table.From(index * record_size));
  }
}

void ObjectPainter::DrawPoint(int index, ByteView record) {
  const DotPoint dots = ReadPointRecord(record, 0);
  if (!call_.view.coarse_window.Contains(dots)) return;
  const Point at = call_.view.transform.ToRaster(dots);
  if (!call_.view.transform.IsOnRaster(at)) return;

  DrawContext& dc = call_.raster.GetDC();
  if (style_.shape != 0) {
    GetShapePainter(style_.shape)(dc, at, SizesOf(style_));
  } else if (const MapPictures* pictures = style_.picture ? call_.map.GetPictures() : nullptr) {
    pictures->DrawMapBitmap(style_.picture->key, dc, at);
  }
  // Also reached when there was no picture to draw, so the point still gets its anchor.
  if (labels_) labels_->AddLabel({.position = at, .index = index});
}

void ObjectPainter::DrawPolyObject(int index, ByteView record) {
  if (!ReadCoarseBox(record, poly_record::kBox).Touches(call_.view.coarse_window)) return;
  ByteView part =
      page_.data.From(MakeLong24(record.U8(poly_record::kPartsOffsetHigh), record.U16(poly_record::kPartsOffsetLow)));
  // A part count of 0 in the record marks long headers. The real count then stands in the header
  // of the first part, and each delta count gains a high byte.
  const bool long_headers = record.U8(poly_record::kPartCount) == 0;
  const int part_count = long_headers ? part.U16(poly_part::kPartCount) : record.U8(poly_record::kPartCount);
  const std::int64_t header_size = long_headers ? poly_part::kLongSize : poly_part::kShortSize;

  for (int i = 0; i < part_count; ++i) {
    const std::uint8_t count_high = long_headers ? part.U8(poly_part::kDeltaCountHigh) : 0;
    const std::int64_t deltas_size = MakeLong24(count_high, part.U16(poly_part::kDeltaCountLow)) * kDeltaSize;
    // Each part is found by adding up the sizes before it, so nothing after a part that overruns
    // the data can be located. Parts already drawn stay.
    if (!part.Contains(header_size, deltas_size)) return;
    DrawPart(index, ReadPointRecord(part, poly_part::kFirstPoint), part.Sub(header_size, deltas_size));
    part = part.From(header_size + deltas_size);
  }
}

void ObjectPainter::DrawDeltaPolyObject(int index, ByteView record) {
  if (!ReadCoarseBox(record, delta_record::kBox).Touches(call_.view.coarse_window)) return;
  const std::int64_t start = record.U32(delta_record::kDeltasOffset);
  // The deltas end where those of the next record begin, which is why `DrawEach` hands over the
  // table from a record on and not the record alone.
  const std::int64_t end = record.U32(delta_record::kSize + delta_record::kDeltasOffset);
  DrawPart(index, ReadPointRecord(record, delta_record::kFirstPoint), page_.data.Sub(start, end - start));
}

void ObjectPainter::DrawPart(int index, DotPoint first, ByteView deltas) {
  const std::span<const Point> points = clipper_.Clip(first, deltas);
  if (points.size() < 2) return;
  const bool is_area = page_.object_type == ObjectType::kAreas || page_.object_type == ObjectType::kDeltaAreas;
  // Only pass 0 fills an area; later passes trace its outline.
  if (is_area && pass_ == 0) {
    call_.raster.GetDC().DrawPolygon(points);
  } else {
    call_.raster.GetDC().DrawPolyline(points);
  }
  // Runs once for each part, so an object with three visible parts leaves three anchors under the
  // same index.
  if (labels_) labels_->AddLabel({.position = MiddleOf(points), .index = index});
}

}  // namespace wendomarix
