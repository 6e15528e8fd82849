#pragma once

#include <optional>
#include <vector>

#include "display/icons/icon_source.h"
#include "display/occupancy_grid.h"
#include "display/render/draw_call.h"

namespace wendomarix {

class CEnhanced3DView;
class DrawContext;

/// The second stage of a picture: the icons of favourites and POIs, none on top of another.
class IconStage {
 public:
  static constexpr std::uint32_t kZoomLimit = 672;
  static constexpr std::uint32_t kTiltedZoomLimit = kZoomLimit / 4;

  explicit IconStage(const IconSource& source) : source_(source) {}

  void Resize(Size raster_size) { grid_.Allocate(raster_size); }
  /// Drops the collected points, after the source has changed.
  void FreePoiBuffers();
  /// Starts over for a new picture.
  void Restart();

  /// Goes on where the last call ran out of time.
  void DrawPoiIcons(DrawCall& call);
  /// For a tilted picture the stage only collects the points. They must stand upright, so they go on the screen.
  void DrawPoiIcons3D(const DrawCall& call);
  /// `origin` is the top left of the rectangle into which `tilt` has just rendered the picture.
  void PaintPoiIcons3D(DrawContext& dc, const PictureView& view, const CEnhanced3DView& tilt, Point origin);

  /// The first icon whose box holds the pixel: one of the raster, or for a tilted picture one of the screen.
  std::optional<PlacedIcon> FindIconAt(Point pixel) const { return FindPlacedIcon(hit_list_, pixel); }

 private:
  bool ShowsIcons(const PictureView& view) const;
  void CollectIcons(const MapList& map, const PictureView& view);

  const IconSource& source_;
  std::optional<DotBox> collected_square_;
  std::vector<PoiHit> collected_;
  std::size_t next_ = 0;  ///< The first of `collected_` that has not been looked at.
  std::vector<PlacedIcon> hit_list_;
  COccupancyGrid grid_;
};

}  // namespace wendomarix
