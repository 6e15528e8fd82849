#pragma once

#include "foundation/interface/interface_records.h"
#include "platform/gfx/draw_context.h"
#include "records/geo_point.h"

namespace wendomarix {

class CMapCanvas;

/// Puts the marker's hot spot on a place of the map, cut to the view. Nothing is drawn for a place outside the map.
void DrawMarkerAtPoint(DrawContext& context, const CMapCanvas& canvas, GeoPoint place, const SkinPiece& marker);

}  // namespace wendomarix
