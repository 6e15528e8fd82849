#pragma once

#include "foundation/settings/ini_settings.h"

namespace wendomarix {

class MapList;

/// Kilometres or miles in one dot of the map.
double UnitsPerDot(const MapList& map, DistanceUnits units);

/// A radius in kilometres or miles.
int RadiusToDots(int radius, const MapList& map, DistanceUnits units);

/// With a blank in front.
inline TextView UnitText(DistanceUnits units) { return units == DistanceUnits::kMiles ? u" mi" : u" km"; }

}  // namespace wendomarix
