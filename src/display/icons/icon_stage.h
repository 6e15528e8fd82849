#pragma once

#include <optional>
#include <vector>

#include "display/icons/icon_source.h"
#include "display/occupancy_grid.h"
#include "display/render/draw_call.h"

namespace wendomarix {

/// An icon that the picture shows.
struct PlacedIcon {
  Point anchor;  ///< The pixel of the point itself.
  Rect box;      ///< A tap on its right or bottom edge still hits it.
  PoiHit hit;
};

/// The second stage of a picture: the icons of favourites and POIs, none on top of another.
class IconStage {
 public:
  static constexpr std::uint32_t kZoomLimit = 672;

  explicit IconStage(const IconSource& source) : source_(source) {}

  void Resize(Size raster_size) { grid_.Allocate(raster_size); }
  /// Drops the collected points, after the source has changed.
  void FreePoiBuffers();
  /// Starts over for a new picture.
  void Restart();

  /// Goes on where the last call ran out of time.
  void DrawPoiIcons(DrawCall& call);

  /// The first icon drawn whose box holds the raster pixel.
  std::optional<PlacedIcon> FindIconAt(Point pixel) const;

 private:
  void CollectIcons(const MapList& map, const PictureView& view);

  const IconSource& source_;
  std::optional<DotBox> collected_square_;
  std::vector<PoiHit> collected_;
  std::size_t next_ = 0;  ///< The first of `collected_` that has not been looked at.
  std::vector<PlacedIcon> hit_list_;
  COccupancyGrid grid_;
};

}  // namespace wendomarix
