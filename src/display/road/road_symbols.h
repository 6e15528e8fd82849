#pragma once

#include <optional>
#include <vector>

#include "display/icons/icon_source.h"
#include "display/occupancy_grid.h"
#include "display/road/road_camera.h"

namespace wendomarix {

class DrawContext;

/// The signposts of POIs and favourites that stand on the ground of the road view.
class RoadSymbols {
 public:
  explicit RoadSymbols(const IconSource& source) : source_(source) {}

  void Resize(Size raster_size);
  /// Drops all points, after the source has changed.
  void FreePoiArrays();
  /// Whether `CollectPois` has not run since then.
  bool IsRefreshPending() const { return refresh_pending_; }
  void CollectPois(DotPoint centre);

  /// Nearer ones cover farther ones, and a crowd in the distance is thinned out.
  void DrawPoiSymbols(DrawContext& dc, const RoadCamera& camera, const ViewUnits& units);
  /// The nearest drawn one whose box holds the raster pixel.
  std::optional<PlacedIcon> FindSymbolAt(Point pixel) const;

 private:
  /// Gives those that stay, the nearest first. `symbols` has the farthest first.
  std::vector<PlacedIcon> Thinned(const std::vector<PlacedIcon>& symbols, int centre_row);

  const IconSource& source_;
  bool refresh_pending_ = true;
  std::vector<PoiHit> collected_;
  std::vector<PlacedIcon> drawn_;  ///< The nearest first.
  int raster_height_ = 0;
  COccupancyGrid grid_;
};

}  // namespace wendomarix
