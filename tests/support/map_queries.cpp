/*
 * Runs a broad series of queries on a map and its POI file and drops the answers, so a test fails
 * only if a call crashes, hangs or throws. Answers of one query feed the next where they can: a
 * near link leads to an address, a match to its location, a search hit to its description.
 */
#include "support/map_queries.h"

#include "mapdb/address/street_crossing.h"
#include "mapdb/marked_collections.h"
#include "mapdb/poi/poi_database.h"

namespace wendomarix {
namespace {

void AskAboutLinks(const MapList& map, const MapQuestions& questions) {
  for (const GeoPoint& place : questions.places) {
    for (const int radius_m : questions.radii_m) {
      map.Links().GetNearLinksSorted({place, radius_m, 100});
      map.Links().FindNearLinks({place, radius_m, 100});
    }
    // The address query takes link, side and percent from this answer, so it is left out where no
    // link is found.
    if (const auto nearest = map.Links().FindNearestLink(place, LinkFilter::kAll)) {
      map.Addresses().GetAddressAtPoint(nearest->link, nearest->side, nearest->percent);
    }
  }
  for (const int link : questions.links) {
    // The route is made up: for link 7 it holds 8 and then 7, without a check that the two join or
    // that 8 exists.
    const PathItem route[] = {{link + 1}, {link}};
    map.Names().GetLinkName(link, route, 1);
    map.FindPointByPercentForLink(link, 30);
    map.GetLinkPoints(link);
    if (const auto found = map.FindLinkPage(link)) map.Addresses().GetLinkAddressInfo(*found);
  }
}

void AskAboutAddresses(const MapList& map, const MapQuestions& questions) {
  map.Names().GetAreaList(AreaKind::kCity);
  map.Names().GetStreetList();
  MarkedCollections first, other;
  // Filled once, then crossed with each street from 1 to `last_street`, which includes the street
  // itself when its number lies in that range.
  map.Addresses().GetStreetLocation({.street = questions.first_street}, &first);
  for (int id = 1; id <= questions.last_street; ++id) {
    map.Names().GetStreetName(id);
    map.Names().GetStreetAreas(AreaKind::kCity, id);
    // The same number is used here for a city, whether or not there is one with it.
    map.Addresses().GetCityLocation(id);
    map.Addresses().GetHouseNumberLimits({.street = id});
    map.Addresses().GetStreetLocation({.street = id}, &other);
    LocateCrossing(map, first, other);
    map.FindNearestInCollection(map.GetProjection().Centre(), other);
  }
  // Every match is formatted and located, not just the first.
  for (const AddressMatch& match : MatchAddress(map, questions.address)) {
    FormatAddressMatch(map, match);
    LocateAddressMatch(map, match);
  }
}

/// Also when the file does not attach: the database must answer as an empty one.
void AskAboutPois(const MapList& map, const Path& poi_path) {
  CPoiDatabase pois;
  pois.Attach(poi_path);
  pois.FillCategoryTree();
  for (const PoiResult& result : pois.Search({.category = 1}, map)) pois.GetPoiDescription(result.number, map);
  for (const PoiHit& hit : pois.GetPoisInBox({}, 0, 50, Bytes(4, 1))) {
    pois.GetPoiInfo(hit.class_index, hit.point_number, map);
  }
}

}  // namespace

void AskTheMap(const MapList& map, const Path& poi_path, const MapQuestions& questions) {
  AskAboutLinks(map, questions);
  AskAboutAddresses(map, questions);
  AskAboutPois(map, poi_path);
}

}  // namespace wendomarix
