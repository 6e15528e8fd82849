/*
 * Prints one CSV table with the cities of a map first, then the zips, then the streets, told apart
 * by the first column. A row of either sort has the same seven cells and leaves empty those that
 * do not apply to it: areas have no counts of cities and zips, streets have no street count and no
 * position.
 */
#include <fmt/core.h>

#include "bench/commands.h"
#include "bench/map_folder.h"
#include "foundation/map_code_page.h"
#include "mapdb/address/address_lookup.h"

namespace wendomarix::bench {
namespace {

/// A name as a CSV cell: quoted when it holds a comma or a quote.
std::string Cell(const Text& name) {
  const std::string text = ToUtf8(name);
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  // An inner quote is doubled, so `a"b` is written as `"a""b"`.
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Position(const Lookup<GeoPoint>& location) {
  // The lone comma stands for two empty cells, so an area without a point still fills both lon and
  // lat.
  if (!location.IsFound()) return ",";
  return fmt::format("{:.7f},{:.7f}", location.value.longitude, location.value.latitude);
}

void PrintAreas(const MapList& map, AreaKind kind) {
  const NameIndex names = map.Names();
  for (const NamedArea& area : names.GetAreaList(kind).entries) {
    const Lookup<GeoPoint> centre = kind == AreaKind::kCity ? LocateCity(map, area.id) : LocateZip(map, area.id);
    fmt::print("{},{},{},,,{}\n", kind == AreaKind::kCity ? "city" : "zip", Cell(DecodeMapText(area.name)),
               names.GetAreaStreetList(kind, area.id).entries.size(), Position(centre));
  }
}

}  // namespace

void Areas(Arguments& arguments) {
  const Path folder = arguments.TakeWord();
  arguments.Finish();

  MapList map;
  OpenMapFolder(map, folder);
  const NameIndex names = map.Names();
  fmt::print("kind,name,streets,cities,zips,lon,lat\n");
  PrintAreas(map, AreaKind::kCity);
  PrintAreas(map, AreaKind::kZip);
  for (const int street : names.GetStreetList().entries) {
    fmt::print("street,{},,{},{},,\n", Cell(names.GetStreetName(street)),
               names.GetStreetAreas(AreaKind::kCity, street).entries.size(),
               names.GetStreetAreas(AreaKind::kZip, street).entries.size());
  }
}

}  // namespace wendomarix::bench
