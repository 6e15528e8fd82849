#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "mapdb/address/name_index.h"
#include "mapdb/address/street_stream.h"
#include "mapdb/map_page.h"
#include "platform/os/text.h"
#include "records/geo_point.h"

namespace wendomarix {

class MapList;
class MarkedCollections;

/// The part of a street that has the city and the zip on either of its sides. A city or zip of 0 matches everywhere.
struct StreetQuery {
  int city = 0;
  int zip = 0;
  int street = 0;
};

/// Both are 0 on a street without house numbers.
struct HouseNumberLimits {
  int lowest = 0;
  int highest = 0;
};

/// The city and zip on one side of a link; 0 for none.
struct PlaceIds {
  int city = 0;
  int zip = 0;
};

struct HouseLocation {
  GeoPoint point;
  int link = 0;  ///< 0-based global link number.
  int percent = 0;
  Side side = Side::kLeft;
  Text other_area_name;  ///< The house's zip when only a city was asked for, its city when only a zip was.
};

/// A link as its own street lists it.
struct LinkStreet {
  StreetElement element;      ///< Its area is 0 when the link lies in no city or zip.
  std::array<Text, 3> names;  ///< Of the link's streets; those that it lacks are empty.
};

struct PlaceNames {
  Text city;
  Text zip;
};

struct PointAddress {
  Text city;
  Text zip;
  std::array<Text, 3> streets;
  Text house;
};

struct LinkAddressInfo {
  struct SideInfo {
    Text city;
    Text zip;
    Text from;  ///< The house number at the link's first point.
    Text to;
  };

  SideInfo left;
  SideInfo right;
  std::array<Text, 3> streets;
};

/// Turns addresses into positions and positions into addresses. A view of its map: get it from `MapList::Addresses`.
class AddressIndex {
 public:
  explicit AddressIndex(const MapList& map);

  /// The stored centre, else the location of the middle street of its list.
  std::optional<GeoPoint> GetCityLocation(int city) const { return GetAreaLocation(AreaKind::kCity, city); }
  std::optional<GeoPoint> GetZipLocation(int zip) const { return GetAreaLocation(AreaKind::kZip, zip); }

  /// The middle of the street's first link. A set is cleared and filled with all of its links.
  std::optional<GeoPoint> GetStreetLocation(const StreetQuery& query, MarkedCollections* set = nullptr) const;
  /// The street's links as 1-BASED link numbers.
  std::vector<int> GetStreetLinks(const StreetQuery& query, LinkFilter filter) const;

  HouseNumberLimits GetHouseNumberLimits(const StreetQuery& query) const;
  /// On the first range that holds the number.
  std::optional<HouseLocation> GetHouseLocation(const StreetQuery& query, int house) const;
  /// The city and zip on the side of that range, without locating the house.
  std::optional<PlaceIds> GetHousePlace(const StreetQuery& query, int house) const;

  /// `link` is 0-based. Nothing for an unnamed link, or one that its street does not list.
  std::optional<LinkStreet> GetLinkStreet(int link) const;
  /// The city and zip of a link, those on its right first.
  PlaceNames GetLinkPlaceNames(int link) const;
  /// A side that lacks a city or a zip borrows the other's. A value that is no `Side` gives the streets alone.
  PointAddress GetAddressAtPoint(const MapObject& link, Side side, int percent) const;
  LinkAddressInfo GetLinkAddressInfo(const MapObject& link) const;

 private:
  std::optional<GeoPoint> GetAreaLocation(AreaKind kind, int id) const;
  std::vector<StreetElement> MatchingElements(const StreetQuery& query) const;
  std::optional<GeoPoint> PointOn(const MapObject& link, int percent) const;
  std::optional<LinkStreet> StreetOf(const MapObject& link) const;
  PlaceIds PlaceOnSide(int area, Side side) const;
  PlaceNames NamesOf(PlaceIds place) const;

  const MapList& map_;
  const TabTables& tables_;
  NameIndex names_;
};

}  // namespace wendomarix
