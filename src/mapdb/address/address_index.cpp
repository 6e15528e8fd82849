/*
 * Walks the street tables to turn a city, zip, street and house into a map position, and a map
 * link back into names. Forward queries go through `MatchingElements`, which collects the street's
 * elements that touch the wanted areas; an element leads to a link, and a percent along that link
 * to a point. Backward queries find the link's own element with `GetLinkStreet` and read areas and
 * house ranges from it. Elements number links from 1 while the map calls count from 0, hence each
 * `- 1` and `+ 1`.
 */
#include "mapdb/address/address_index.h"

#include <algorithm>

#include "mapdb/map_list.h"
#include "mapdb/marked_collections.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

constexpr Side kSides[] = {Side::kLeft, Side::kRight};

// An id of 0 asks for nothing and so matches. Otherwise it is enough that one side of the area has
// the id.
bool LiesIn(const AreaTables& tables, int area, int id) {
  return id == 0 || tables.IdOnSide(area, Side::kLeft) == id || tables.IdOnSide(area, Side::kRight) == id;
}

// Names the kind of area that the query left open; with both or neither given there is nothing to
// add.
Text OtherAreaName(const StreetQuery& query, const PlaceNames& names) {
  if (query.city != 0 && query.zip == 0) return names.zip;
  if (query.zip != 0 && query.city == 0) return names.city;
  return {};
}

}  // namespace

AddressIndex::AddressIndex(const MapList& map) : map_(map), tables_(map.Tables()), names_(tables_) {}

std::optional<GeoPoint> AddressIndex::GetAreaLocation(AreaKind kind, int id) const {
  const AreaTables& areas = tables_.Areas(kind);
  const std::span<const PageDesc* const> pages = map_.CentrePages(kind);
  const int position = areas.centre_pages.At(id);
  const int record = areas.centre_records.At(id);
  // Page position and record number both count from 1, with 0 for none. A page slot may also be
  // null, and any of these cases falls through to the street list.
  if (position != 0 && position <= std::ssize(pages) && pages[position - 1] && record != 0) {
    constexpr std::size_t kSize = map_format::point_record::kSize;
    const ByteView centre = pages[position - 1]->data.Sub((record - 1) * kSize, kSize);
    if (!centre.IsEmpty()) return map_.DotToDeg(ReadPointRecord(centre, 0)).point;
  }
  const std::vector<int> streets = areas.Streets(id);
  if (streets.empty()) return std::nullopt;
  // Takes the lower middle of the list: index 1 of 4 streets, index 2 of 5. The query also carries
  // the area's id, so the point lies on the part of the street that touches it.
  StreetQuery query{.street = streets[(streets.size() - 1) / 2]};
  (kind == AreaKind::kCity ? query.city : query.zip) = id;
  return GetStreetLocation(query);
}

std::optional<GeoPoint> AddressIndex::GetStreetLocation(const StreetQuery& query, MarkedCollections* set) const {
  if (set) set->Clear();
  std::optional<GeoPoint> middle;
  for (const StreetElement& element : MatchingElements(query)) {
    const std::optional<MapObject> link = map_.FindLinkPage(element.link_number - 1);
    if (!link) continue;
    if (set) set->AddLink(*link);
    // The first link that yields a point decides the result; the loop goes on only to add the
    // remaining links to the set.
    if (!middle) middle = PointOn(*link, kWholeLinkPercent / 2);
  }
  // Links may have been added although none gave a point. Clearing again keeps a failed search
  // from leaving marks behind.
  if (set && !middle) set->Clear();
  return middle;
}

std::vector<int> AddressIndex::GetStreetLinks(const StreetQuery& query, LinkFilter filter) const {
  std::vector<int> links;
  for (const StreetElement& element : MatchingElements(query)) {
    if (map_.FindLinkPage(element.link_number - 1, filter)) links.push_back(element.link_number);
  }
  return links;
}

HouseNumberLimits AddressIndex::GetHouseNumberLimits(const StreetQuery& query) const {
  HouseNumberLimits limits;
  for (const StreetElement& element : MatchingElements(query)) {
    for (const HouseRange& range : {element.left, element.right}) {
      if (!range.IsPresent()) continue;
      // A range may run downwards along its link, so its ends are ordered first. Ranges 98 to 2
      // and 101 to 149 give the limits 2 and 149. In the limits, 0 means that nothing has been
      // seen yet.
      const auto [lowest, highest] = std::minmax(range.from, range.to);
      if (limits.lowest == 0 || lowest < limits.lowest) limits.lowest = lowest;
      if (limits.highest == 0 || highest > limits.highest) limits.highest = highest;
    }
  }
  return limits;
}

std::optional<HouseLocation> AddressIndex::GetHouseLocation(const StreetQuery& query, int house) const {
  if (house <= 0) return std::nullopt;
  for (const StreetElement& element : MatchingElements(query)) {
    for (const Side side : kSides) {
      if (!element.Houses(side).Holds(house)) continue;
      const int percent = element.Houses(side).PercentOf(house);
      const std::optional<MapObject> link = map_.FindLinkPage(element.link_number - 1);
      const std::optional<GeoPoint> point = link ? PointOn(*link, percent) : std::nullopt;
      // A range whose link or point cannot be found does not end the search; a later range may
      // hold the same number.
      if (!point) continue;
      return HouseLocation{*point, element.link_number - 1, percent, side,
                           OtherAreaName(query, NamesOf(PlaceOnSide(element.area, side)))};
    }
  }
  return std::nullopt;
}

// Tests ranges in the same order as `GetHouseLocation`, but does not load the link, so it can
// answer for a house that cannot be placed on the map.
std::optional<PlaceIds> AddressIndex::GetHousePlace(const StreetQuery& query, int house) const {
  if (house <= 0) return std::nullopt;
  for (const StreetElement& element : MatchingElements(query)) {
    for (const Side side : kSides) {
      if (element.Houses(side).Holds(house)) return PlaceOnSide(element.area, side);
    }
  }
  return std::nullopt;
}

std::optional<LinkStreet> AddressIndex::GetLinkStreet(int link) const {
  // Only the first street's elements are searched; the other ids just supply names. The result has
  // room for three names, so the id list must not be longer.
  const std::vector<int> streets = names_.GetLinkNameIds(link);
  if (streets.empty()) return std::nullopt;
  for (StreetStream stream(tables_, streets.front()); const std::optional<StreetElement> element = stream.Next();) {
    if (element->link_number != link + 1) continue;
    LinkStreet found{*element};
    std::ranges::transform(streets, found.names.begin(), [this](int street) { return names_.GetStreetName(street); });
    return found;
  }
  return std::nullopt;
}

PlaceNames AddressIndex::GetLinkPlaceNames(int link) const {
  const std::optional<LinkStreet> street = GetLinkStreet(link);
  if (!street) return {};
  const PlaceIds left = PlaceOnSide(street->element.area, Side::kLeft);
  const PlaceIds right = PlaceOnSide(street->element.area, Side::kRight);
  // City and zip fall back separately: with city 0 and zip 7 on the right and city 3 and zip 5 on
  // the left, the names are those of city 3 and zip 7.
  return NamesOf({right.city != 0 ? right.city : left.city, right.zip != 0 ? right.zip : left.zip});
}

PointAddress AddressIndex::GetAddressAtPoint(const MapObject& link, Side side, int percent) const {
  const std::optional<LinkStreet> street = StreetOf(link);
  if (!street) return {};
  PointAddress address{.streets = street->names};
  const int area = street->element.area;
  if (area == 0 || (side != Side::kLeft && side != Side::kRight)) return address;

  const PlaceNames own = NamesOf(PlaceOnSide(area, side));
  const PlaceNames opposite = NamesOf(PlaceOnSide(area, side == Side::kLeft ? Side::kRight : Side::kLeft));
  address.city = own.city.empty() ? opposite.city : own.city;
  address.zip = own.zip.empty() ? opposite.zip : own.zip;
  // Unlike the city and zip, the house number is not borrowed from the opposite side.
  if (const auto house = street->element.Houses(side).HouseAt(percent)) address.house = FormatText("{}", *house);
  return address;
}

LinkAddressInfo AddressIndex::GetLinkAddressInfo(const MapObject& link) const {
  const std::optional<LinkStreet> street = StreetOf(link);
  if (!street) return {};
  if (street->element.area == 0) return {.streets = street->names};
  const auto describe = [&](Side side) {
    const PlaceNames place = NamesOf(PlaceOnSide(street->element.area, side));
    const HouseRange& range = street->element.Houses(side);
    // A side without a range keeps its city and zip and leaves both house texts empty.
    if (!range.IsPresent()) return LinkAddressInfo::SideInfo{place.city, place.zip};
    return LinkAddressInfo::SideInfo{place.city, place.zip, FormatText("{}", range.from), FormatText("{}", range.to)};
  };
  return {describe(Side::kLeft), describe(Side::kRight), street->names};
}

std::vector<StreetElement> AddressIndex::MatchingElements(const StreetQuery& query) const {
  std::vector<StreetElement> elements;
  for (StreetStream stream(tables_, query.street); const std::optional<StreetElement> element = stream.Next();) {
    // The two tests are independent, so an element also matches when the city lies on one side and
    // the zip on the other.
    if (LiesIn(tables_.cities, element->area, query.city) && LiesIn(tables_.zips, element->area, query.zip)) {
      elements.push_back(*element);
    }
  }
  return elements;
}

std::optional<GeoPoint> AddressIndex::PointOn(const MapObject& link, int percent) const {
  const std::optional<ExactDotPoint> point = FindPointByPercent(link, percent);
  return point ? std::optional(map_.DotToDeg(*point).point) : std::nullopt;
}

std::optional<LinkStreet> AddressIndex::StreetOf(const MapObject& link) const {
  // The page pointer must not be null. The checks below ensure that the object is a link within
  // its page before a global number is derived from it.
  const PageDesc& page = *link.page;
  if (!page.HasLinkGeometry() || page.kind != PageKind::kLinks) return std::nullopt;
  // The sign is tested before the cast, since a negative index would turn into a large unsigned
  // number.
  if (link.index < 0 || static_cast<std::uint32_t>(link.index) >= page.object_count) return std::nullopt;
  return GetLinkStreet(map_.GetGlobalLinkNumber(link));
}

PlaceIds AddressIndex::PlaceOnSide(int area, Side side) const {
  return {tables_.cities.IdOnSide(area, side), tables_.zips.IdOnSide(area, side)};
}

PlaceNames AddressIndex::NamesOf(PlaceIds place) const {
  return {names_.GetCityName(place.city), names_.GetZipName(place.zip)};
}

}  // namespace wendomarix
