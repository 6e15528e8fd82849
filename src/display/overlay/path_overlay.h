#pragma once

#include <span>

#include "display/view/view_transform.h"

namespace wendomarix {

class CRasterCanvas;

/// Draws straight lines through the points, with an arrowhead at the last one and a dot on every other. The first dot
/// is the largest. Fewer than two points draw nothing.
void DrawPath(CRasterCanvas& raster, const ViewTransform& transform, std::span<const DotPoint> path);

}  // namespace wendomarix
