// A map's three files, WCE_A.MAP, WCE_A.TAB and WCE_A.POI, as `JoinParts` puts them together, opened and asked what
// the screens and the router ask of them.

#include "fuzz_input.h"
#include "mapdb/address/address_match.h"
#include "mapdb/address/street_crossing.h"
#include "mapdb/map_host.h"
#include "mapdb/map_list.h"
#include "mapdb/marked_collections.h"
#include "mapdb/poi/poi_database.h"

namespace wendomarix {
namespace {

constexpr int kLinksAsked = 64;
constexpr int kStreetsAsked = 16;

void QueryLinks(const MapList& map) {
  const GeoPoint centre = map.GetProjection().Centre();
  for (const int radius_m : {100, 5000}) {
    map.Links().GetNearLinksSorted({centre, radius_m, 100});
    map.Links().FindNearLinks({centre, radius_m, 100});
  }
  if (const auto nearest = map.Links().FindNearestLink(centre, LinkFilter::kAll)) {
    map.Addresses().GetAddressAtPoint(nearest->link, nearest->side, nearest->percent);
  }
  for (int link = 0; link < kLinksAsked; ++link) {
    const PathItem route[] = {{link + 1}, {link}};
    map.Names().GetLinkName(link, route, 1);
    map.FindPointByPercentForLink(link, 30);
    map.GetLinkPoints(link);
    if (const auto found = map.FindLinkPage(link)) map.Addresses().GetLinkAddressInfo(*found);
  }
}

void QueryAddresses(const MapList& map) {
  MarkedCollections first, other;
  map.Addresses().GetStreetLocation({.street = 1}, &first);
  map.Names().GetAreaList(AreaKind::kCity);
  map.Names().GetStreetList();
  for (int id = 1; id <= kStreetsAsked; ++id) {
    map.Names().GetStreetName(id);
    map.Names().GetStreetAreas(AreaKind::kCity, id);
    map.Addresses().GetCityLocation(id);
    map.Addresses().GetHouseNumberLimits({.street = id});
    map.Addresses().GetStreetLocation({.street = id}, &other);
    LocateCrossing(map, first, other);
    map.FindNearestInCollection(map.GetProjection().Centre(), other);
  }
  for (const AddressMatch& match : MatchAddress(map, {u"Town", u"", u"1 High Street"})) {
    FormatAddressMatch(map, match);
    LocateAddressMatch(map, match);
  }
}

void QueryPois(const Path& path, const MapList& map) {
  CPoiDatabase pois;
  if (!pois.Attach(path)) return;
  pois.FillCategoryTree();
  for (const PoiResult& result : pois.Search({.category = 1}, map)) pois.GetPoiDescription(result.number, map);
  for (const PoiHit& hit : pois.GetPoisInBox({}, 0, 50, Bytes(4, 1))) {
    pois.GetPoiInfo(hit.class_index, hit.point_number, map);
  }
}

}  // namespace
}  // namespace wendomarix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  static const MapHost quiet = SetMapHost({.show_message = [](const MapMessage&) {}});
  const std::vector<ByteView> parts = SplitParts(ByteView(data, size), 3);
  const Path map_path = WriteFuzzFile("map/WCE_A.MAP", parts[0]);
  const Path tab_path = WriteFuzzFile("map/WCE_A.TAB", parts[1]);
  const Path poi_path = WriteFuzzFile("map/WCE_A.POI", parts[2]);
  MapList map;
  if (!map.Open(map_path, tab_path) || !map.GetPictures()) return 0;
  QueryLinks(map);
  QueryAddresses(map);
  QueryPois(poi_path, map);
  return 0;
}
