#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bench/commands.h"
#include "bench/csv.h"
#include "bench/map_folder.h"
#include "bench/timing.h"
#include "foundation/map_code_page.h"
#include "mapdb/address/address_lookup.h"
#include "mapdb/address/address_match.h"
#include "mapdb/marked_collections.h"

namespace wendomarix::bench {
namespace {

/// How a row's address is turned into a point.
enum class Walk {
  kFuzzy,       ///< The typed address as a whole, as the quick search takes it.
  kByCity,      ///< The lists of the address screen: the city, its street, the house.
  kByZip,       ///< The same with the postcode.
  kNearestRoad  ///< No search: the point of the row's street nearest to its house, the best that any search can do.
};

Walk ParseWalk(Arguments& arguments) {
  const bool nearest_road = arguments.TakeFlag("--nearest-road");
  const std::optional<std::string> by = arguments.TakeOption("--by");
  if (nearest_road && by) throw UsageError("--by and --nearest-road exclude each other");
  if (nearest_road) return Walk::kNearestRoad;
  if (!by) return Walk::kFuzzy;
  if (*by == "city") return Walk::kByCity;
  if (*by == "zip") return Walk::kByZip;
  throw UsageError("--by takes city or zip");
}

struct Row {
  Text city;
  Text zip;
  Text street;
  Text house;
  GeoPoint house_point;
};

std::optional<GeoPoint> LocateFuzzily(const MapList& map, const Row& row) {
  const TypedAddress address{row.city, row.zip, row.street, row.house};
  const std::vector<AddressMatch> matches = MatchAddress(map, address);
  return matches.empty() ? std::nullopt : LocateAddressMatch(map, matches.front());
}

/// The area's id in the list of all of them, found by its exact name as the list shows it.
int FindArea(const NameIndex& names, AreaKind kind, const Text& name) {
  for (const NamedArea& area : names.GetAreaList(kind).entries) {
    if (DecodeMapText(area.name) == name) return area.id;
  }
  return 0;
}

int FindStreetOfArea(const NameIndex& names, AreaKind kind, int area, const Text& name) {
  const std::vector<int> streets = names.GetAreaStreetList(kind, area).entries;
  const auto found = std::ranges::find_if(streets, [&](int street) { return names.GetStreetName(street) == name; });
  return found == streets.end() ? 0 : *found;
}

/// What the address screen finds when the user picks each part from its list and then types the number: nothing
/// where a list lacks the part, the street has no numbers, or the number lies outside them.
std::optional<GeoPoint> LocateByLists(const MapList& map, const Row& row, AreaKind kind) {
  const NameIndex names = map.Names();
  const int area = FindArea(names, kind, kind == AreaKind::kCity ? row.city : row.zip);
  if (area == 0) return std::nullopt;
  const int street = FindStreetOfArea(names, kind, area, row.street);
  if (street == 0) return std::nullopt;
  const StreetQuery query = kind == AreaKind::kCity ? StreetQuery{.city = area, .street = street}
                                                    : StreetQuery{.zip = area, .street = street};

  const HouseNumberLimits limits = map.Addresses().GetHouseNumberLimits(query);
  const int house = ParseLeadingInt(row.house);
  if (limits.lowest == 0 || limits.highest == 0 || house < std::max(1, limits.lowest) || house > limits.highest)
    return std::nullopt;
  MarkedCollections set;
  if (!(kind == AreaKind::kCity ? LocateCity(map, area) : LocateZip(map, area)).IsFound()) return std::nullopt;
  if (!LocateStreet(map, query, set).IsFound()) return std::nullopt;
  const Lookup<HouseLocation> location = LocateHouse(map, query, house);
  return location.IsFound() ? std::optional(location.value.point) : std::nullopt;
}

/// The nearest point of any link of any street of the row's name, wherever it lies.
std::optional<GeoPoint> NearestPointOfStreet(const MapList& map, const Row& row) {
  const NameIndex names = map.Names();
  const DotPoint house = map.DegToDot(row.house_point).point;
  std::optional<SegmentProjection> nearest;
  for (const int street : names.GetStreetList().entries) {
    if (names.GetStreetName(street) != row.street) continue;
    for (const int link : map.Addresses().GetStreetLinks({.street = street}, LinkFilter::kAll)) {
      const std::vector<DotPoint> points = map.GetLinkPoints(link - 1);
      for (size_t i = 1; i < points.size(); ++i) {
        const SegmentProjection projection = ProjectPointOnSegmentDbl(house, points[i - 1], points[i]);
        if (!nearest || projection.distance < nearest->distance) nearest = projection;
      }
    }
  }
  return nearest ? std::optional(map.DotToDeg(nearest->foot).point) : std::nullopt;
}

std::optional<GeoPoint> Locate(const MapList& map, const Row& row, Walk walk) {
  switch (walk) {
    case Walk::kFuzzy:
      return LocateFuzzily(map, row);
    case Walk::kByCity:
      return LocateByLists(map, row, AreaKind::kCity);
    case Walk::kByZip:
      return LocateByLists(map, row, AreaKind::kZip);
    case Walk::kNearestRoad:
      return NearestPointOfStreet(map, row);
  }
  return std::nullopt;
}

}  // namespace

void Addresses(Arguments& arguments) {
  const Walk walk = ParseWalk(arguments);
  const Path folder = arguments.TakeWord();
  const Path addresses_path = arguments.TakeWord();
  arguments.Finish();

  MapList map;
  OpenMapFolder(map, folder);
  const std::vector<CsvRow> rows = ReadCsv(addresses_path);
  fmt::print("lon,lat,ms\n");
  for (const CsvRow& cells : rows) {
    Row row{FromUtf8(cells.Cell("city")),
            FromUtf8(cells.Cell("zip")),
            FromUtf8(cells.Cell("street")),
            FromUtf8(cells.Cell("house")),
            {}};
    if (walk == Walk::kNearestRoad) row.house_point = {ToNumber(cells.Cell("lon")), ToNumber(cells.Cell("lat"))};
    const Stopwatch stopwatch;
    const std::optional<GeoPoint> point = Locate(map, row, walk);
    const double ms = stopwatch.ElapsedMs();
    const std::string position = point ? fmt::format("{:.7f},{:.7f}", point->longitude, point->latitude) : ",";
    fmt::print("{},{:.3f}\n", position, ms);
  }
}

}  // namespace wendomarix::bench
