/*
 * Checks the arguments of an address request, passes it to the map's address or name index, and
 * turns an empty answer into the status that fits the request. An early `return {}` relies on the
 * default status of `Lookup`, which is `kBadArgument`.
 */
#include "mapdb/address/address_lookup.h"

#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

template <typename Value>
Lookup<Value> FoundOr(const std::optional<Value>& value, LookupStatus failure) {
  return value ? Lookup<Value>{LookupStatus::kFound, *value} : Lookup<Value>{failure};
}

bool NamesStreetAndArea(const StreetQuery& query) { return query.street >= 1 && (query.city >= 1 || query.zip >= 1); }

}  // namespace

Lookup<GeoPoint> LocateCity(const MapList& map, int city) {
  if (city < 1) return {};
  return FoundOr(map.Addresses().GetCityLocation(city), LookupStatus::kCityNotFound);
}

Lookup<GeoPoint> LocateZip(const MapList& map, int zip) {
  if (zip < 1) return {};
  return FoundOr(map.Addresses().GetZipLocation(zip), LookupStatus::kZipNotFound);
}

// A bad query returns before the set is touched, while a search that finds no point leaves it
// empty.
Lookup<GeoPoint> LocateStreet(const MapList& map, const StreetQuery& query, MarkedCollections& set) {
  if (!NamesStreetAndArea(query)) return {};
  return FoundOr(map.Addresses().GetStreetLocation(query, &set), LookupStatus::kStreetNotFound);
}

Lookup<HouseLocation> LocateHouse(const MapList& map, const StreetQuery& query, int house) {
  // House 0 passes this test, but `GetHouseLocation` has no answer for it, so the status becomes
  // `kHouseNotFound`.
  if (!NamesStreetAndArea(query) || house < 0) return {};
  return FoundOr(map.Addresses().GetHouseLocation(query, house), LookupStatus::kHouseNotFound);
}

Lookup<Text> QueryCityName(const MapList& map, int city) {
  if (city < 1) return {};
  // Any id from 1 up counts as found, whatever text the index returns.
  return {LookupStatus::kFound, map.Names().GetCityName(city)};
}

Lookup<Text> QueryStreetName(const MapList& map, int street) {
  if (street < 1) return {};
  return {LookupStatus::kFound, map.Names().GetStreetName(street)};
}

}  // namespace wendomarix
