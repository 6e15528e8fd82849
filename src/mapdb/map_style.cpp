/*
 * Parses the scales block into ScaleRecord values, without decoding pictures. ReadScales goes
 * through the scales, ReadScale through the page references of each, and ReadPageRef fetches the
 * day and night styles they point to. Offsets count from the start of the block, tag included, so
 * the whole block is handed down beside each record. A failure at the bottom travels up as an
 * empty optional, and one bad style rejects the whole block.
 */
#include "mapdb/map_style.h"

namespace wendomarix {
namespace {

using namespace map_format;

Pen ReadPen(ByteView bytes) {
  const std::int32_t stored = bytes.I32(pen::kStyle);
  // Solid is also the fallback for stored values below kDashed or above kInvisible.
  PenStyle style = PenStyle::kSolid;
  if (stored >= pen::kDashed && stored < pen::kInvisible) style = PenStyle::kDashed;  // The dotted styles too.
  if (stored == pen::kInvisible) style = PenStyle::kNone;
  return {Color::FromBgr(bytes.U32(pen::kColor)), bytes.I32(pen::kWidth), style};
}

// Checks that the header and the full rows lie inside the view, which ReadPicture later depends
// on.
bool HoldsPicture(ByteView bytes) {
  if (!bytes.Contains(0, picture::kRows)) return false;
  const std::size_t row_size = picture::RowSize(bytes.U32(picture::kWidth));
  // Divides instead of multiplying, so that a huge height cannot overflow: with 100 bytes behind
  // the header and rows of 12, up to 8 rows pass. A row size of 0 must be let through first, as it
  // cannot be a divisor.
  return row_size == 0 || bytes.U32(picture::kHeight) <= (bytes.Size() - picture::kRows) / row_size;
}

std::optional<DrawStyle> ReadDrawStyle(ByteView block, std::uint32_t offset) {
  const ByteView record = block.Sub(offset, draw_style::kSize);
  if (record.IsEmpty()) return std::nullopt;
  DrawStyle style{.shape = record.U8(draw_style::kShape),
                  .size_a = record.I32(draw_style::kSizeA),
                  .size_b = record.I32(draw_style::kSizeB),
                  .size_c = record.I32(draw_style::kSizeC),
                  .brush_color = Color::FromBgr(record.U32(draw_style::kBrushColor))};
  // The enabled flags are single bytes side by side, while the pens are records of pen::kSize.
  // Pass 2 has its flag at kPassEnabled + 2 and its pen at kPens + 2 * pen::kSize.
  for (int pass = 0; pass < draw_style::kPassCount; ++pass) {
    style.passes[pass] = {record.U8(draw_style::kPassEnabled + pass) != 0,
                          ReadPen(record.From(draw_style::kPens + pass * pen::kSize))};
  }
  if (record.U32(draw_style::kHasPicture) != 0) {
    if (!HoldsPicture(block.From(offset + draw_style::kSize))) return std::nullopt;
    // The offset becomes the key, from which MapPictures finds the picture again by adding the
    // same style size. Both sides must agree on that.
    style.picture = StylePicture{offset, record.U8(draw_style::kTransparent) != 0};
  }
  return style;
}

std::optional<LabelStyle> ReadLabelStyle(ByteView block, std::uint32_t offset) {
  const ByteView record = block.Sub(offset, label_style::kSize);
  if (record.IsEmpty()) return std::nullopt;
  LabelStyle style{record.I32(label_style::kFontHeight), record.I32(label_style::kFontWeight),
                   Color::FromBgr(record.U32(label_style::kTextColor))};
  if (record.U32(label_style::kHasPicture) != 0) {
    if (!HoldsPicture(block.From(offset + label_style::kSize))) return std::nullopt;
    // This flag is a signed number that must be above 0, unlike the byte of a draw style, where
    // any value but 0 counts.
    style.picture = StylePicture{offset, record.I32(label_style::kTransparent) > 0};
  }
  return style;
}

// Makes a pair only of two styles that could both be read, so a bad night style also discards the
// day style.
template <typename Style>
std::optional<DayAndNight<Style>> Both(const std::optional<Style>& day, const std::optional<Style>& night) {
  if (!day || !night) return std::nullopt;
  return DayAndNight<Style>{*day, *night};
}

// Tells two cases apart: a style flagged as absent leaves its optional empty and the page is kept,
// but a flagged style that cannot be read fails the page.
std::optional<PageRef> ReadPageRef(ByteView block, ByteView record) {
  PageRef ref{.page_code = record.U32(page_ref::kPageCode)};
  if (record.U8(page_ref::kHasDrawStyle) != 0) {
    ref.draw_style = Both(ReadDrawStyle(block, record.U32(page_ref::kDayDrawStyle)),
                          ReadDrawStyle(block, record.U32(page_ref::kNightDrawStyle)));
    if (!ref.draw_style) return std::nullopt;
  }
  if (record.U8(page_ref::kHasLabelStyle) != 0) {
    ref.label_style = Both(ReadLabelStyle(block, record.U32(page_ref::kDayLabelStyle)),
                           ReadLabelStyle(block, record.U32(page_ref::kNightLabelStyle)));
    if (!ref.label_style) return std::nullopt;
  }
  return ref;
}

std::optional<ScaleRecord> ReadScale(ByteView block, ByteView record) {
  ScaleRecord scale{record.U32(scale_record::kZoom),
                    {Color::FromBgr(record.U32(scale_record::kDayBackground)),
                     Color::FromBgr(record.U32(scale_record::kNightBackground))}};
  const std::uint32_t count = record.U32(scale_record::kPageRefCount);
  const std::uint32_t refs = record.U32(scale_record::kPageRefs);
  // With a count of 0 the offset is not looked at, so it may hold anything.
  if (count != 0 && !block.Contains(refs, count * page_ref::kSize)) return std::nullopt;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::optional<PageRef> ref = ReadPageRef(block, block.From(refs + i * page_ref::kSize));
    if (!ref) return std::nullopt;
    scale.page_refs.push_back(*ref);
  }
  return scale;
}

}  // namespace

std::optional<std::vector<ScaleRecord>> ReadScales(ByteView block, std::uint32_t count) {
  // The array of scales starts right behind the tag. The loop takes its records without a check of
  // its own and relies on this one.
  if (!block.Contains(kTagSize, count * scale_record::kSize)) return std::nullopt;
  std::vector<ScaleRecord> scales;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::optional<ScaleRecord> scale = ReadScale(block, block.From(kTagSize + i * scale_record::kSize));
    if (!scale) return std::nullopt;
    scales.push_back(std::move(*scale));
  }
  return scales;
}

}  // namespace wendomarix
