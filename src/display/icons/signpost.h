#pragma once

#include <span>

#include "display/icons/icon_source.h"

namespace wendomarix {

class DrawContext;

/// How a perspective view frames a POI's icon. A favourite's signpost follows from the size of its icon.
struct PoiSignpost {
  int post_height = 0;
  int left_margin = 0;  ///< Between the frame and the icon.
};

/// Draws each icon in a frame, on a post that stands on its anchor, and notes its box. Earlier ones cover later ones.
/// All of them must have a picture.
void DrawSignposts(DrawContext& dc, const IconSource& source, std::span<PlacedIcon> icons, PoiSignpost poi_shape);

}  // namespace wendomarix
