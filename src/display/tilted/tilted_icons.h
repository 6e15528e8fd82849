#pragma once

#include <span>
#include <vector>

#include "display/icons/icon_source.h"
#include "display/view/view_transform.h"

namespace wendomarix {

class CEnhanced3DView;
class COccupancyGrid;

/// Chooses the points that get a signpost in the tilted picture, the nearest first: every favourite, and each POI that
/// finds room. Their anchors count from the top left of the view, and their boxes are empty.
std::vector<PlacedIcon> PlaceTiltedIcons(std::span<const PoiHit> points, const IconSource& source,
                                         const ViewTransform& transform, const CEnhanced3DView& tilt,
                                         COccupancyGrid& grid);

}  // namespace wendomarix
