/*
 * Turns one pass of a style into the settings that the painters rely on. Roads get an inner and an
 * outer width in the raster's line style, other objects a pen and a brush, so this has to run
 * before each pass is drawn.
 */
#include "display/render/style_tools.h"

#include "foundation/raster/raster_canvas.h"
#include "mapdb/map_list.h"
#include "mapdb/map_pictures.h"

namespace wendomarix {
namespace {

int WideLineWidth(const DrawStyle::Pass& pass) { return pass.pen.width > 1 ? pass.pen.width : 0; }

/// The next pass fills the middle of a road, so this one leaves it out.
int InnerWidth(const DrawStyle& style, int pass) {
  // With enabled passes of widths 9 and 5, the first is drawn 9 wide with the middle 5 left out,
  // and the second 5 wide with nothing left out.
  for (const DrawStyle::Pass& above : std::span(style.passes).subspan(pass + 1)) {
    if (above.enabled) return WideLineWidth(above);
  }
  return 0;
}

bool IsFilled(ObjectType type, int pass) {
  return type == ObjectType::kPoints || (pass == 0 && (type == ObjectType::kAreas || type == ObjectType::kDeltaAreas));
}

Brush BrushOf(MapList& map, const DrawStyle& style) {
  if (!style.picture) return {style.brush_color};
  const MapPictures* pictures = map.GetPictures();
  // A picture that cannot be had leaves a default brush, not the style's colour.
  return pictures ? pictures->GetMapBitmapBrush(style.picture->key).value_or(Brush()) : Brush();
}

}  // namespace

void SelectStyleTools(DrawCall& call, const DrawStyle& style, const PageDesc& page, int pass) {
  const DrawStyle::Pass& tools = style.passes[pass];
  if (page.HasLinkGeometry()) {
    call.raster.SetLineStyle(InnerWidth(style, pass), WideLineWidth(tools), tools.pen.color);
    return;
  }
  DrawContext& dc = call.raster.GetDC();
  dc.SetPen(tools.pen);
  dc.SetBrush(IsFilled(page.object_type, pass) ? BrushOf(call.map, style) : Brush::None());
}

}  // namespace wendomarix
