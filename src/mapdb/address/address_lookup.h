#pragma once

#include <optional>

#include "mapdb/address/address_index.h"
#include "platform/os/text.h"
#include "records/geo_point.h"

namespace wendomarix {

class MapList;
class MarkedCollections;

// What the address screens ask of the map, with the reason when it cannot answer.

enum class LookupStatus {
  kFound = 0,
  kBadArgument = -1,
  kCityNotFound = -2,
  kZipNotFound = -3,
  kStreetNotFound = -4,
  kHouseNotFound = -5,
};

template <typename Value>
struct Lookup {
  LookupStatus status = LookupStatus::kBadArgument;
  Value value{};  ///< Set only when found.

  bool IsFound() const { return status == LookupStatus::kFound; }
};

Lookup<GeoPoint> LocateCity(const MapList& map, int city);
Lookup<GeoPoint> LocateZip(const MapList& map, int zip);

/// Needs a city or a zip. Fills `set` with the street's links there.
Lookup<GeoPoint> LocateStreet(const MapList& map, const StreetQuery& query, MarkedCollections& set);

/// Needs a city or a zip.
Lookup<HouseLocation> LocateHouse(const MapList& map, const StreetQuery& query, int house);

Lookup<Text> QueryCityName(const MapList& map, int city);
Lookup<Text> QueryStreetName(const MapList& map, int street);

}  // namespace wendomarix
