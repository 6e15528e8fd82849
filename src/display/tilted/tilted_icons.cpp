/*
 * Picks the signposts of the tilted picture in two passes. The first takes each point through the
 * view transform and the tilt tables and drops what has no place or no icon; the second goes from
 * near to far and claims cells of the grid. The tables are those of the last Render, so that has
 * to come first.
 */
#include "display/tilted/tilted_icons.h"

#include <algorithm>
#include <tuple>

#include "display/occupancy_grid.h"
#include "display/tilted/enhanced_view.h"

namespace wendomarix {
namespace {

/// Less than the icon covers: signposts may overlap a little, which gives the picture depth.
constexpr Size kPoiCells{3, 3};

// A lower anchor is nearer to the camera, hence the negated y. Class and number settle equal
// anchors.
void SortHitList(std::vector<PlacedIcon>& icons) {
  std::ranges::sort(icons, {}, [](const PlacedIcon& icon) {
    return std::tuple(-icon.anchor.y, icon.anchor.x, icon.hit.class_index, icon.hit.point_number);
  });
}

}  // namespace

std::vector<PlacedIcon> PlaceTiltedIcons(std::span<const PoiHit> points, const IconSource& source,
                                         const ViewTransform& transform, const CEnhanced3DView& tilt,
                                         COccupancyGrid& grid) {
  std::vector<PlacedIcon> in_view;
  for (const PoiHit& hit : points) {
    const std::optional<Point> anchor = tilt.MapPoint(transform.ToRaster(hit.position));
    if (!anchor || !source.IconOf(hit)) continue;
    if (in_view.empty() || in_view.back().anchor != *anchor) in_view.push_back({*anchor, {}, hit});
  }
  SortHitList(in_view);

  grid.Fill(false);
  std::vector<PlacedIcon> placed;
  for (const PlacedIcon& icon : in_view) {
    const Size size = source.IconSize(icon.hit);
    const Point cell = COccupancyGrid::CellAt(icon.anchor - Point{size.width / 2, size.height / 2});
    if (!IsFavorite(icon.hit) && grid.TestRect(cell, kPoiCells)) continue;
    // A favourite skips the test above but still claims its full size, which keeps later POIs off
    // it.
    grid.SetRect(cell, IsFavorite(icon.hit) ? COccupancyGrid::CellsFor(size) : kPoiCells);
    placed.push_back(icon);
  }
  return placed;
}

}  // namespace wendomarix
