#pragma once

#include "foundation/settings/ini_settings.h"
#include "platform/gfx/geometry.h"
#include "records/geo_point.h"

namespace wendomarix {

enum class GpsFix { kMissing, kPresent };

/// What the owners of the canvas ask it to show. They write the fields at will; the next `DrawMap` and `Paint` follow.
struct ViewSettings {
  Rect rect;             ///< Where `Paint` puts the picture.
  GeoPoint centre;       ///< While the map follows the vehicle, `DrawMap` writes it.
  GeoPoint vehicle;      ///< Where the cursor stands.
  double angle_deg = 0;  ///< The direction at the top, counter-clockwise from north. `DrawMap` clamps it to 0..360.

  VehicleType vehicle_mode = VehicleType::kCar;  ///< Only in a car does the map follow the vehicle.
  bool keep_vehicle_in_view = true;              ///< Cleared by a pan; set again when the manual hold is over.
  bool heading_up = true;
  bool auto_zoom = false;

  bool enhanced_3d = false;  ///< The map is tilted for those callers that allow it.
  bool day_colors = true;
  DistanceUnits units = DistanceUnits::kKilometres;
  MapFontSettings font;  ///< Labels are drawn at their style's height times its scale.
  bool compass_on = true;
  bool dragging = false;  ///< `Paint` then copies the bare picture.

  int draw_budget_ms = 1000;  ///< Of one `DrawMap`.
};

}  // namespace wendomarix
