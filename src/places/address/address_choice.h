#pragma once

#include <optional>

#include "mapdb/address/address_index.h"
#include "mapdb/address/street_crossing.h"
#include "places/address/search_order.h"
#include "records/address_record.h"

namespace wendomarix {

class CMapCanvas;

/// A row of one of the search's lists.
struct ChosenName {
  int id = 0;  ///< The map's, which count from 1; 0 while nothing is chosen.
  Text text;

  bool IsChosen() const { return id > 0; }
};

/// What the map makes of a choice.
struct AddressLocation {
  struct Crossing {
    CrossingState state;
    GeoPoint first_street;
    GeoPoint second_street;

    /// The streets meet in one place, or all but do.
    bool IsSingle() const { return state == CrossingState::kOneCrossing || state == CrossingState::kWithin25Metres; }
  };

  /// Of the last part of the address that was found: a house that is missing leaves its street, a street its area.
  GeoPoint point;
  bool complete = false;  ///< Every part was found.
  std::optional<RoutePosition> house;
  std::optional<Crossing> crossing;
};

/// An address as far as the user has got with it.
struct AddressChoice {
  SearchOrder order = SearchOrder::kCityStreet;
  AddressStep step = AddressStep::kArea;
  ChosenName area;
  ChosenName street;
  ChosenName cross_street;
  Text house_text;  ///< As typed: it may go on after its digits.
  HouseNumberLimits house_limits;

  int HouseNumber() const { return ParseLeadingInt(house_text); }
  bool IsHouseWithinLimits() const;
  /// Whether the choice ends with a street in a known area.
  bool IsAtStreet() const;
  StreetQuery QueryFor(int street_id) const;

  /// As in "Vaduz,Austrasse,12".
  Text Summary() const;
  /// Replaces the record's texts.
  void StoreAddress(const MapList& map, AddressRecord& record) const;
  /// Also makes the canvas's two street highlights the chosen streets. Nothing when too little is chosen, or the area
  /// has no position.
  std::optional<AddressLocation> Locate(const MapList& map, CMapCanvas& canvas) const;
};

/// The key of the message that asks for a city, or a zip.
inline TextView MissingAreaKey(AreaKind kind) {
  return kind == AreaKind::kCity ? u"IDS_COMMONMSG05" : u"IDS_COMMONMSG11";
}

void ClearStreetHighlights(CMapCanvas& canvas);

}  // namespace wendomarix
