#pragma once

#include <cstdint>
#include <optional>

#include "display/view/view_settings.h"
#include "display/view/view_transform.h"
#include "mapdb/links/link_grid.h"
#include "mapdb/map_style.h"

namespace wendomarix {

class MapList;

/// The choices that shape every pixel of a picture: when one changes, the picture is drawn anew.
struct PictureLook {
  double angle_deg = 0;
  std::uint32_t zoom = 0;
  bool day_colors = true;
  MapFontScale font_scale;
  bool tilted = false;  ///< It is to be shown in perspective, so it gets neither labels nor icons.

  bool operator==(const PictureLook&) const = default;
};

/// What one picture shows of the map, in every form that the stages of the renderer need.
struct PictureView : PictureLook {
  static PictureView Of(const MapList& map, const PictureLook& look, const ScaleLevel& level, DotPoint centre,
                        Size raster_size);

  template <typename Value>
  const Value& Choose(const DayAndNight<Value>& pair) const {
    return day_colors ? pair.day : pair.night;
  }

  /// Whether a road page is drawn and labelled from its simplified records.
  bool IsSimplified(const PageDesc& page) const;

  ScaleLevel level;
  ViewTransform transform;
  int radius_dots = 0;  ///< Of the circle around the raster.

  DotBox window;         ///< The square around that circle, as far as it lies on the map.
  DotBox coarse_window;  ///< The same, grown to whole squares of 256 dots.
  CellWindow grid_cells;
  std::optional<DotBox> index_cells;  ///< The cells of the object indexes; none on a map without a cell size.
  bool use_cell_index = false;        ///< Few enough of them to be worth it for lines and areas.
};

/// Whether a pixel lies in a rectangle or on its right or bottom edge.
inline bool Touches(const Rect& rect, Point pixel) {
  return pixel.x >= rect.left && pixel.x <= rect.right && pixel.y >= rect.top && pixel.y <= rect.bottom;
}

}  // namespace wendomarix
