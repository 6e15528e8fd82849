/*
 * Lays out the map file as a header, a block of scales and a block of page descriptors.
 * EncodeMapFile fills in the header, and each block is built in a writer of its own, so positions
 * noted inside a block count from that block's start. Both blocks begin with a tag and a fixed
 * array of records, with whatever varies in size appended behind them. They meet in the page
 * codes: a code comes from a page's place in the list, so both must be given the same list in the
 * same order.
 */
#include "mapbuild/files/map_file.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "mapbuild/files/encoding.h"
#include "mapbuild/files/scenery_pages.h"
#include "platform/gfx/color.h"

namespace wendomarix::mapbuild {
namespace {

using namespace map_format;

/// Previews open at twice this.
constexpr int kMinZoom = 21;
/// At the greatest zoom, the whole map is this wide, and so any route fits the screen.
constexpr int kWholeMapPixels = 200;
constexpr int kOneToOneZoom = kScaleZooms.front();
constexpr int kRegularWeight = 400;
constexpr int kBoldWeight = 700;

// Colours are held as RGB and stored as BGR, so a colour has to pass through here on its way into
// a block.
std::uint32_t Stored(std::uint32_t rgb) { return Color::FromRgb(rgb).ToBgr(); }

// `time` picks the day or the night half of the shades, so a look takes two calls. A pass of width
// 0 is marked as disabled, yet its pen is still written in its place.
Bytes EncodeDrawStyle(const Look& look, std::uint32_t Shade::*time) {
  ByteWriter out(draw_style::kSize);
  for (size_t pass = 0; pass < look.passes.size(); ++pass) {
    const Stroke& stroke = look.passes[pass];
    const size_t at = draw_style::kPens + pass * pen::kSize;
    out.At(draw_style::kPassEnabled + pass).U8(stroke.width != 0);
    out.At(at + pen::kStyle).I32(stroke.style).At(at + pen::kWidth).I32(stroke.width);
    out.At(at + pen::kColor).U32(Stored(stroke.shade.*time));
  }
  return out.At(draw_style::kBrushColor).U32(Stored(look.fill.*time)).Take();
}

Bytes EncodeLabelStyle(const Lettering& lettering) {
  ByteWriter out(label_style::kSize);
  out.At(label_style::kFontHeight).I32(lettering.height);
  out.At(label_style::kFontWeight).I32(lettering.is_bold ? kBoldWeight : kRegularWeight);
  return out.At(label_style::kTextColor).U32(Stored(lettering.day_rgb)).Take();
}

// Reserves the tag and the fixed records. Tables appended later land behind them, so
// `records_size` must cover the whole array.
ByteWriter StartBlock(std::string_view tag, size_t records_size) {
  ByteWriter out(kTagSize + records_size);
  out.Chars(tag);
  return out;
}

Bytes EncodeScalesBlock(std::span<const Page> pages) {
  ByteWriter out = StartBlock(kScalesTag, kScaleZooms.size() * scale_record::kSize);
  // Keyed by the encoded bytes, so pages whose looks encode alike share one copy, as do a day and
  // a night style that come out the same.
  std::map<Bytes, std::uint32_t> styles;
  const auto offset_of = [&](const Bytes& style) {
    if (!styles.contains(style)) styles[style] = Append(out, style);
    return styles[style];
  };
  // The sort moves indexes and leaves the pages alone, since a page's code depends on its index.
  // Pages of equal drawing order keep the order of the list.
  std::vector<size_t> order(pages.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t page) { return pages[page].drawing_order; });

  for (size_t scale = 0; scale < kScaleZooms.size(); ++scale) {
    // Gathered apart from `out`, because `offset_of` may append a style there between two refs,
    // while the refs of one scale must lie together.
    ByteWriter refs;
    for (const size_t page : order) {
      const std::optional<Look>& look = pages[page].looks[scale];
      if (!look) continue;
      const size_t ref = AppendRecord(refs, page_ref::kSize);
      refs.At(ref + page_ref::kPageCode).U32(PageCode(page)).At(ref + page_ref::kHasDrawStyle).U8(true);
      refs.At(ref + page_ref::kDayDrawStyle).U32(offset_of(EncodeDrawStyle(*look, &Shade::day)));
      refs.At(ref + page_ref::kNightDrawStyle).U32(offset_of(EncodeDrawStyle(*look, &Shade::night)));
      if (!look->lettering) continue;
      // Lettering is encoded with its day colour alone, so day and night point at the same style.
      const std::uint32_t label = offset_of(EncodeLabelStyle(*look->lettering));
      refs.At(ref + page_ref::kHasLabelStyle).U8(true);
      refs.At(ref + page_ref::kDayLabelStyle).U32(label).At(ref + page_ref::kNightLabelStyle).U32(label);
    }
    const size_t at = kTagSize + scale * scale_record::kSize;
    out.At(at + scale_record::kZoom).U32(kScaleZooms[scale]);
    out.At(at + scale_record::kDayBackground).U32(Stored(kLand.day));
    out.At(at + scale_record::kNightBackground).U32(Stored(kLand.night));
    out.At(at + scale_record::kPageRefCount).U32(refs.Size() / page_ref::kSize);
    AppendTable(out, at + scale_record::kPageRefs, refs.View());
  }
  return out.Take();
}

Bytes EncodePagesBlock(std::span<const Page> pages) {
  constexpr std::pair<size_t, Bytes Page::*> kTables[] = {{page_desc::kData, &Page::data},
                                                          {page_desc::kObjectRecords, &Page::object_records},
                                                          {page_desc::kCellIndex, &Page::cell_index},
                                                          {page_desc::kNamesLow, &Page::names_low},
                                                          {page_desc::kNamesHigh, &Page::names_high},
                                                          {page_desc::kSimplifiedData, &Page::simplified_data}};
  ByteWriter out = StartBlock(kPagesTag, pages.size() * page_desc::kSize);
  for (size_t i = 0; i < pages.size(); ++i) {
    const Page& page = pages[i];
    const size_t at = kTagSize + i * page_desc::kSize;
    out.At(at + page_desc::kCode).U32(PageCode(i));
    out.At(at + page_desc::kHasCellIndex).U8(!page.cell_index.empty());
    out.At(at + page_desc::kHasLabels).U8(page.HasLabels());
    out.At(at + page_desc::kKind).U8(static_cast<std::uint8_t>(page.kind));
    out.At(at + page_desc::kObjectType).U16(static_cast<std::uint16_t>(page.object_type));
    out.At(at + page_desc::kRoadsSign).U16(page.roads_sign);
    out.At(at + page_desc::kObjectCount).U32(page.object_count);
    out.At(at + page_desc::kSimplifiedCount).U32(page.simplified_count);
    out.At(at + page_desc::kSimplifiedShift).U32(page.simplified_shift);
    for (const auto& [field, table] : kTables) {
      // For an empty table nothing is appended, and its field in the descriptor is not touched.
      if (!(page.*table).empty()) AppendTable(out, at + field, page.*table);
    }
  }
  return out.Take();
}

// The limits go in twice, in the header's own fields and in the check box, and the centre latitude
// doubles as the reference latitude.
void PutProjection(ByteWriter& out, const Projection& projection) {
  const auto [min, max] = projection.Limits();
  out.At(header::kMinLongitude).F64(min.longitude).At(header::kMinLatitude).F64(min.latitude);
  out.At(header::kMaxLongitude).F64(max.longitude).At(header::kMaxLatitude).F64(max.latitude);
  out.At(header::kCheckBox + degree_box::kMinLongitude).F64(min.longitude);
  out.At(header::kCheckBox + degree_box::kMaxLongitude).F64(max.longitude);
  out.At(header::kCheckBox + degree_box::kMinLatitude).F64(min.latitude);
  out.At(header::kCheckBox + degree_box::kMaxLatitude).F64(max.latitude);
  out.At(header::kCentreLongitude).F64(projection.Centre().longitude);
  out.At(header::kCentreLatitude).F64(projection.Centre().latitude);
  out.At(header::kReferenceLatitude).F64(projection.Centre().latitude);
  out.At(header::kMetresPerDot).F64(projection.MetresPerDot());
  const int longer_side = std::max(projection.Extent().x, projection.Extent().y);
  out.At(header::kMinZoom).U32(kMinZoom);
  // The greatest zoom grows with the map: a longer side of 40,000 dots over 200 pixels gives 200
  // times the one-to-one zoom. Multiplying before dividing keeps the fraction that whole numbers
  // would lose. A small map still reaches kFarZoom.
  out.At(header::kMaxZoom).U32(std::max(kFarZoom, longer_side * kOneToOneZoom / kWholeMapPixels));
}

}  // namespace

Bytes EncodeMapFile(std::span<const Page> pages, const Projection& projection, DrivingSide driving_side,
                    ByteView identity) {
  ByteWriter out(header::kSize);
  out.At(header::kMagic).Chars(kMagic).At(header::kVersion).U32(kVersion).At(header::kIdentity).Raw(identity);
  out.At(header::kDrivingSide).U32(driving_side == DrivingSide::kLeft);
  PutProjection(out, projection);
  out.At(header::kScaleCount).U32(kScaleZooms.size()).At(header::kPageCount).U32(pages.size());
  // The list must hold at least one page, since the result of max_element is read at once.
  out.At(header::kMaxPoints).U32(std::ranges::max_element(pages, {}, &Page::max_points)->max_points);
  out.At(header::kIndexCellSize).U32(kIndexCellDots).At(header::kGridShift).U32(kGridShift);
  AppendTable(out, header::kScalesBlock, EncodeScalesBlock(pages));
  AppendTable(out, header::kPagesBlock, EncodePagesBlock(pages));
  // This comes last, because the size of the file is settled only when both blocks are in.
  return FinishFile(out, kMagic, header::kFileSize);
}

}  // namespace wendomarix::mapbuild
