/*
 * Turns an address chosen step by step into a position, a query or the texts of a record. Locate
 * works from coarse to fine: the area, then the street, then the house or the crossing street.
 * When a street or a house is missing, it answers with the point of the part before and leaves
 * complete false. The crossing is worked out from the canvas's two highlight sets, so the street
 * has to be located before its cross street.
 */
#include "places/address/address_choice.h"

#include "display/map_canvas.h"
#include "mapdb/address/address_lookup.h"

namespace wendomarix {
namespace {

AddressLocation LocateHouseOnStreet(const AddressChoice& choice, const MapList& map, GeoPoint street_point) {
  const Lookup<HouseLocation> house = LocateHouse(map, choice.QueryFor(choice.street.id), choice.HouseNumber());
  if (!house.IsFound()) return {.point = street_point};
  return {.point = house.value.point,
          .complete = true,
          .house = RoutePosition{.line = house.value.link, .percent = house.value.percent}};
}

AddressLocation LocateCrossStreet(const AddressChoice& choice, const MapList& map, CMapCanvas& canvas,
                                  GeoPoint street_point) {
  MarkedCollections& links = canvas.HighlightSet(CMapCanvas::kCrossingStreetSet);
  const Lookup<GeoPoint> other = LocateStreet(map, choice.QueryFor(choice.cross_street.id), links);
  if (!other.IsFound()) return {.point = street_point};
  const StreetCrossing crossing = LocateCrossing(map, canvas.HighlightSet(CMapCanvas::kStreetSet), links);
  // Without links to compare there is no crossing point, so the second street's own position
  // stands in. The location still counts as complete, and callers have to look at the crossing's
  // state.
  return {.point = crossing.state == CrossingState::kNothingToCompare ? other.value : crossing.point,
          .complete = true,
          .crossing = AddressLocation::Crossing{crossing.state, street_point, other.value}};
}

}  // namespace

bool AddressChoice::IsHouseWithinLimits() const {
  return HouseNumber() >= house_limits.lowest && HouseNumber() <= house_limits.highest;
}

bool AddressChoice::IsAtStreet() const {
  // The last step of area and street depends on the order: with the street first, it is the area
  // that completes the pair.
  return step == (Describe(order).StreetComesFirst() ? AddressStep::kArea : AddressStep::kStreet);
}

StreetQuery AddressChoice::QueryFor(int street_id) const {
  if (Describe(order).area_kind == AreaKind::kCity) return {.city = area.id, .street = street_id};
  return {.zip = area.id, .street = street_id};
}

Text AddressChoice::Summary() const {
  return JoinNonEmpty({area.text, street.text, cross_street.text, house_text}, u",");
}

void AddressChoice::StoreAddress(const MapList& map, AddressRecord& record) const {
  ClearAddressRecordStrings(record);
  record.kind = Describe(order).kind;
  (Describe(order).area_kind == AreaKind::kCity ? record.city : record.zip) = area.text;
  record.street = map.Names().GetStreetName(street.id);
  // The same street twice is stored once; two different ones are joined as in "A+B".
  const Text crossing = cross_street.id == street.id ? Text() : map.Names().GetStreetName(cross_street.id);
  if (!crossing.empty()) record.street += u"+" + crossing;
  // The number decides whether a house is stored, but the text is kept as typed, so "12a" keeps
  // its letter.
  if (HouseNumber() > 0) record.house_number = house_text;
}

std::optional<AddressLocation> AddressChoice::Locate(const MapList& map, CMapCanvas& canvas) const {
  // The area step may lack a street; at the other steps a missing one ends the search before the
  // highlights are touched.
  if (!area.IsChosen() || (step != AddressStep::kArea && !street.IsChosen()) || HouseNumber() < 0) return std::nullopt;
  ClearStreetHighlights(canvas);

  const Lookup<GeoPoint> centre =
      Describe(order).area_kind == AreaKind::kCity ? LocateCity(map, area.id) : LocateZip(map, area.id);
  if (!centre.IsFound()) return std::nullopt;
  // With the street first, the area step already has its street, so it goes on to locate that
  // instead of stopping at the area.
  if (step == AddressStep::kArea && !IsAtStreet()) return AddressLocation{.point = centre.value, .complete = true};

  const Lookup<GeoPoint> middle = LocateStreet(map, QueryFor(street.id), canvas.HighlightSet(CMapCanvas::kStreetSet));
  if (!middle.IsFound()) return AddressLocation{.point = centre.value};
  if (step == AddressStep::kHouseNumber) return LocateHouseOnStreet(*this, map, middle.value);
  if (step == AddressStep::kCrossStreet) return LocateCrossStreet(*this, map, canvas, middle.value);
  return AddressLocation{.point = middle.value, .complete = true};
}

void ClearStreetHighlights(CMapCanvas& canvas) {
  canvas.HighlightSet(CMapCanvas::kStreetSet).Clear();
  canvas.HighlightSet(CMapCanvas::kCrossingStreetSet).Clear();
}

}  // namespace wendomarix
