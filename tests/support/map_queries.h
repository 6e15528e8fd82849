#pragma once

#include <vector>

#include "mapdb/address/address_match.h"
#include "mapdb/map_list.h"
#include "platform/os/path.h"
#include "records/geo_point.h"

namespace wendomarix {

/// What to ask of a map: the places near which roads are looked for, the links and streets asked about, an address
/// to match.
struct MapQuestions {
  std::vector<GeoPoint> places;
  std::vector<int> radii_m;
  std::vector<int> links;
  int first_street = 1;  ///< Its location is crossed with that of every street asked about.
  int last_street = 1;
  TypedAddress address;
};

/// Asks of an open map, and of the POI file beside it, what the screens and the router ask: near and nearest roads,
/// link names, points and addresses, street and city lists, locations and crossings, address matches, the POI tree,
/// searches and descriptions. For files that may be damaged: the answers are not looked at, only that they come.
void AskTheMap(const MapList& map, const Path& poi_path, const MapQuestions& questions);

}  // namespace wendomarix
