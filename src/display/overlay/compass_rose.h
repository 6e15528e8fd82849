#pragma once

#include <optional>

#include "display/view/view_transform.h"
#include "mapdb/map_style.h"
#include "platform/gfx/surface.h"

namespace wendomarix {

class DrawContext;

/// The compass in a corner of the map: a rose from the skin, and a needle that points north.
class CCompassRose {
 public:
  /// Twice the distance from the hub to the tip. Owners set the position about half of it inside the view's corner.
  static constexpr int kNeedleLength = 35;

  /// Ten pixels right of and below the rose's top left.
  Point GetPosition() const { return position_; }
  void SetPosition(Point position) { position_ = position; }

  /// The first call loads the pictures. Without them nothing is drawn.
  void Draw(DrawContext& dc, Rotation map_rotation, bool day_colors);

 private:
  void LoadBitmaps();

  Point position_;
  std::optional<DayAndNight<Surface>> roses_;
  Point key_pixel_;  ///< In each rose, a pixel of its transparent colour.
};

}  // namespace wendomarix
