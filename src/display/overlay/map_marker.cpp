/*
 * Turns a geographic place into a screen point through the canvas and draws the marker there, or
 * nothing when there is no position.
 */
#include "display/overlay/map_marker.h"

#include "display/map_canvas.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {

void DrawMarkerAtPoint(DrawContext& context, const CMapCanvas& canvas, GeoPoint place, const SkinPiece& marker) {
  if (const std::optional<ScreenPosition> position = canvas.GeoToScreen(place))
    DrawMarker(context, marker.picture, marker.key_pixel, position->point, canvas.View().rect);
}

}  // namespace wendomarix
