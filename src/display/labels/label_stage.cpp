/*
 * Writes the names of a picture page by page, over several calls if time runs out. For each
 * anchor, `DrawPageLabels` finds the name, estimates the space it needs, and asks first the grid
 * and then the key tree whether it may stand there. The first label to claim a spot keeps it, so
 * the order of pages and anchors decides which names survive. Accepted names are drawn as two or
 * three shifted copies in different colours.
 */
#include "display/labels/label_stage.h"

#include <vector>

#include "display/labels/label_names.h"
#include "foundation/drawing/gdi_cache.h"
#include "foundation/raster/raster_canvas.h"
#include "foundation/util/device.h"
#include "mapdb/map_list.h"
#include "mapdb/packed_table.h"

namespace wendomarix {
namespace {

constexpr Size kRepeatGap{80, 80};
/// Shorter names read well enough across a road.
constexpr std::size_t kShortestVerticalName = 4;
/// Limits on what a damaged map may ask for.
constexpr std::int64_t kTallestFont = 256;
constexpr std::size_t kLongestName = 4096;

/// One of the copies of a text that, a pixel apart, keep it legible on any background.
struct Layer {
  Point offset;
  Color color;
};

// The layers are painted in this order, so the last one ends up on top. By day the lower copy has
// the inverted text colour, such as white under black.
std::vector<Layer> LayersOf(const LabelStyle& style, const PageDesc& page, bool day_colors) {
  constexpr Point kUpRight{1, -1};
  constexpr Color kNightRoadHalo = Color::FromRgb(0x000080);
  constexpr Color kNightRoadText = Color::FromRgb(0x00FFFF);
  constexpr Color kNightPlaceHalo = Color::FromRgb(0x0000C0);
  if (day_colors) return {{{}, Color::FromRgb(~style.text_color.ToRgb())}, {kUpRight, style.text_color}};
  if (page.kind == PageKind::kLinks) {
    return {{-kUpRight, kNightRoadHalo}, {kUpRight, kNightRoadHalo}, {{}, kNightRoadText}};
  }
  return {{-kUpRight, kNightPlaceHalo}, {{}, kBlack}, {kUpRight, kWhite}};
}

/// Where a label goes. Its length is only estimated, so it claims a quarter more of the grid.
struct Placement {
  Point origin;  ///< The top left of the first letter.
  Rect box;
  Size cells;  ///< From the cell of the origin.
};

Placement Place(Point anchor, Size text, bool vertical) {
  const int length = text.width;
  const int thickness_cells = COccupancyGrid::CellsFor(text).height;
  // Multiplying by 5 and shifting by 2 more adds the quarter: 100 pixels count as 125 before they
  // are turned into cells.
  const auto length_cells = [](int pixels) { return (pixels * 5 >> (2 + COccupancyGrid::kCellShift)) + 1; };
  if (vertical) {
    // Upward text starts at its lower end, a third of its length below the anchor: a length of 90
    // runs from 30 below to 60 above. Its cell count is taken from the negative length because it
    // extends upwards from the origin.
    const Point origin{anchor.x - text.height / 2, anchor.y + length / 3};
    return {
        origin, Rect::At(origin.x, origin.y - length, text.height, length), {thickness_cells, length_cells(-length)}};
  }
  const Point origin{anchor.x - length / 2, anchor.y - text.height / 2};
  return {origin, Rect::At(origin, text), {length_cells(length), thickness_cells}};
}

}  // namespace

void LabelStage::DrawLabels(DrawCall& call, CERkMapLabels& labels) {
  // Only a new picture clears these. A resumed call needs them to keep clear of the names already
  // written.
  if (refs_done_ == 0) {
    grid_.Fill(false);
    keys_.SetMargins(kRepeatGap);
  }
  const std::vector<PageRef>& refs = call.map.Scales()[call.view.level.map_scale_index].page_refs;
  while (refs_done_ < refs.size() && !call.Suspend()) {
    // The count goes up before it is used, so three references are visited as 2, 1, 0. A page once
    // begun is finished within the call, and the next call starts with the page after it.
    const PageRef& ref = refs[refs.size() - ++refs_done_];
    if (!ref.draw_style || !ref.label_style) continue;
    call.changed = true;
    const PageDesc& page = call.map.Pages()[call.map.FindPageByCode(ref.page_code)];
    // `GetLabels` returns the anchors of the page selected here, so the selection must come first.
    if (labels.SetCurrentPage(page.code) && !labels.GetLabels().empty()) {
      DrawPageLabels(call, page, call.view.Choose(*ref.label_style), labels.GetLabels());
    }
  }
}

void LabelStage::DrawPageLabels(DrawCall& call, const PageDesc& page, const LabelStyle& style,
                                std::span<const LabelAnchor> anchors) {
  const LabelNames names(call.map, page, call.view);
  const std::vector<Layer> layers = LayersOf(style, page, call.view.day_colors);
  FontStyle font_style = FontFor(style, call.view.font_scale);
  const Font& level_font = Rk_CreateFontIndirect(font_style);
  font_style.upward = true;
  const Font& upward_font = Rk_CreateFontIndirect(font_style);
  // While that flag is set, all names are written level.
  const bool may_turn = !GetMuiStartUpFlag();

  DrawContext& dc = call.raster.GetDC();
  const ScopedDrawState restore(dc);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  for (const LabelAnchor& anchor : anchors) {
    const auto name = names.Find(anchor.index);
    if (!name || name->text.size() > kLongestName) continue;
    const bool vertical = may_turn && anchor.vertical && name->text.size() >= kShortestVerticalName;
    // The width is a guess from the number of bytes: 10 bytes at an average of 7 pixels make 70.
    // This lets a name be refused before its text is converted.
    const Size size{static_cast<int>(name->text.size()) * level_font.AverageCharWidth(), level_font.Height()};
    const Placement place = Place(anchor.position, size, vertical);
    const Point cell = COccupancyGrid::CellAt(place.origin);
    // The order matters, because `Insert` also records the box. If it ran before the grid test, a
    // name that is then not drawn would still keep its repeats away.
    if (grid_.TestRect(cell, place.cells) || !keys_.Insert(place.box, name->pool_position)) continue;
    grid_.SetRect(cell, place.cells);

    const Text text = MultiByteToCString(name->text);
    dc.SetFont(vertical ? upward_font : level_font);
    for (const Layer& layer : layers) {
      dc.SetTextColor(layer.color);
      dc.DrawText(text, place.origin + layer.offset);
    }
  }
}

FontStyle LabelStage::FontFor(const LabelStyle& style, MapFontScale scale) const {
  // The product is formed in 64 bits and a zero denominator counts as 1. The limit applies on both
  // sides of zero, so the sign of the height survives: -12 scaled by 3/2 gives -18.
  const std::int64_t height =
      std::int64_t{style.font_height} * scale.numerator / (scale.denominator ? scale.denominator : 1);
  FontStyle font = font_;
  font.height = static_cast<int>(std::clamp(height, -kTallestFont, kTallestFont));
  font.weight = style.font_weight;
  return font;
}

}  // namespace wendomarix
