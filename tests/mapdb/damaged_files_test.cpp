#include <random>

#include "hand_map.h"
#include "mapdb/address/address_match.h"
#include "mapdb/address/street_crossing.h"
#include "mapdb/marked_collections.h"
#include "mapdb/poi/poi_database.h"

namespace wendomarix {
namespace {

void QueryLinks(const MapList& map, int link_count) {
  for (const DotPoint point : {InTown(100, 10), DotPoint{10, 10}, DotPoint{3000, 3000}}) {
    const GeoPoint position = map.DotToDeg(point).point;
    map.Links().GetNearLinksSorted({position, 1000, 100});
    map.Links().FindNearLinks({position, 1000, 100});
    if (const auto nearest = map.Links().FindNearestLink(position, LinkFilter::kAll)) {
      map.Addresses().GetAddressAtPoint(nearest->link, nearest->side, nearest->percent);
    }
  }
  for (int link = 0; link < link_count; link += link < kTownLinkCount ? 1 : 17) {
    const PathItem route[] = {{link + 1}, {link}};
    map.Names().GetLinkName(link, route, 1);
    map.FindPointByPercentForLink(link, 30);
    if (const auto found = map.FindLinkPage(link)) map.Addresses().GetLinkAddressInfo(*found);
  }
}

void QueryAddresses(const MapList& map) {
  MarkedCollections main, other;
  map.Addresses().GetStreetLocation({.street = kMainStreet}, &main);
  for (int id = 1; id <= kNamelessStreet; ++id) {
    map.Names().GetStreetAreas(AreaKind::kCity, id);
    map.Addresses().GetCityLocation(id);
    map.Addresses().GetHouseNumberLimits({.street = id});
    map.Addresses().GetStreetLocation({.street = id}, &other);
    LocateCrossing(map, main, other);
    map.FindNearestInCollection(map.GetProjection().Centre(), other);
  }
  for (const AddressMatch& match : MatchAddress(map, {u"Springfield", u"01101", u"12 Main St"})) {
    FormatAddressMatch(map, match);
    LocateAddressMatch(map, match);
  }
}

void QueryPois(const Path& path, const MapList& map) {
  CPoiDatabase pois;
  pois.Attach(path);
  pois.FillCategoryTree();
  for (const PoiResult& result : pois.Search({.category = 1}, map)) pois.GetPoiDescription(result.number, map);
  for (const PoiHit& hit : pois.GetPoisInBox({}, 0, 50, Bytes(4, 1))) {
    pois.GetPoiInfo(hit.class_index, hit.point_number, map);
  }
}

using DamagedFiles = HandMapTest;

// It passes by coming to an end, and means most under the sanitizers.
TEST_F(DamagedFiles, GiveAnErrorOrAHarmlessAnswer) {
  constexpr int kRounds = 600;
  constexpr std::size_t kHeaderSpan = 1600;
  const HandMap sound = files_;
  std::mt19937 random(7);
  int opened = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    files_.map = sound.map, files_.tab = sound.tab, files_.poi = sound.poi;
    Bytes& file = *std::array{&files_.map, &files_.tab, &files_.poi}[round % 3];
    const std::size_t span = round % 2 ? file.size() : std::min(file.size(), kHeaderSpan);
    for (std::size_t i = 0, count = 1 + random() % (span / 100); i < count; ++i) {
      file[random() % span] = random() % 4 ? random() : 0xFF;
    }
    if (!Reopen() || !map_.GetPictures()) continue;
    ++opened;
    QueryLinks(map_, std::ssize(sound.links));
    QueryAddresses(map_);
    QueryPois(poi_path_, map_);
  }
  EXPECT_GT(opened, kRounds / 4);
  messages_.Take();
}

}  // namespace
}  // namespace wendomarix
