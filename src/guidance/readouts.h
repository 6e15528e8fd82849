#pragma once

#include "foundation/settings/ini_settings.h"

// What the receiver says, as the status line and the GPS status screen word it.

namespace wendomarix {

inline constexpr double kMetresPerMile = 1609.344;

/// Each with its label, like "Speed: 50 km/h".
Text LatitudeReadout(double latitude);
Text LongitudeReadout(double longitude);
Text SpeedReadout(double speed_mps, DistanceUnits units);
Text AltitudeReadout(double altitude_m, DistanceUnits units);

}  // namespace wendomarix
