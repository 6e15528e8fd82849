/*
 * Converts between map dots and kilometres or miles, using the map's degrees per dot and a fixed
 * number of degrees per unit of length. One function serves the distances shown, the other the
 * search radius.
 */
#include "places/poi/poi_units.h"

#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

constexpr double kDegreesPerKilometre = 0.008993216059187311;
constexpr double kDegreesPerMetre = 8.99321605918731e-06;
constexpr double kMetresInKilometre = 1000;
constexpr double kMetresInMile = 1760 * 0.9144;
/// Near enough for distances that are shown in whole miles.
constexpr double kKilometresInMile = 1.609;

double DegreesPerDot(const MapList& map) { return map.GetMapInfo().value_or(MapInfo{}).degrees_per_dot; }

}  // namespace

double UnitsPerDot(const MapList& map, DistanceUnits units) {
  const double kilometres = DegreesPerDot(map) / kDegreesPerKilometre;
  return units == DistanceUnits::kMiles ? kilometres / kKilometresInMile : kilometres;
}

int RadiusToDots(int radius, const MapList& map, DistanceUnits units) {
  const double metres = radius * (units == DistanceUnits::kMiles ? kMetresInMile : kMetresInKilometre);
  // The cast drops the fraction: at 0.0001 degrees per dot, 5 km is 5000 m or about 0.04497
  // degrees, which gives 449 dots.
  return static_cast<int>(metres * kDegreesPerMetre / DegreesPerDot(map));
}

}  // namespace wendomarix
