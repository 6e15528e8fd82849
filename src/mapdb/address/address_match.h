#pragma once

#include <optional>
#include <vector>

#include "platform/os/text.h"
#include "records/geo_point.h"

namespace wendomarix {

class MapList;

// Matches addresses that were typed elsewhere, and so do not follow the map's spelling. Every list of candidates has
// the best first.

struct AddressMatch {
  int score = 0;   ///< Larger is better.
  int city = 0;    ///< 0 when not known.
  int street = 0;  ///< 0 for a city or zip alone.
  int zip = 0;     ///< 0 when not known.
  int house = 0;   ///< 0 when the map does not confirm it.
};

struct TypedAddress {
  Text city = {};
  Text zip = {};
  Text street = {};
  Text house = {};
};

struct MatchOptions {
  bool with_name_parts = true;    ///< Compare with a street's prefix, suffix and qualifier, not its base name alone.
  bool house_from_street = true;  ///< Without a house text, a number in front of the street is taken as the house.
  int maximum = 16;
};

/// With a `parenthesis_weight`, a name such as "NEWTOWN (EAST, WEST)" also matches by the part before the parenthesis,
/// and at that weight by each alternative in it.
std::vector<AddressMatch> MatchCity(const MapList& map, TextView text, std::optional<double> parenthesis_weight,
                                    int maximum);
std::vector<AddressMatch> MatchZip(const MapList& map, TextView text, int maximum);
/// Among all streets of the map, wherever they lie.
std::vector<AddressMatch> MatchStreetAll(const MapList& map, TextView text, const MatchOptions& options = {});

/// Streets are looked for only in the cities and zips that match.
std::vector<AddressMatch> MatchAddress(const MapList& map, const TypedAddress& address,
                                       const MatchOptions& options = {});

/// As in "#12, MAIN ST, SPRINGFIELD, 01101".
Text FormatAddressMatch(const MapList& map, const AddressMatch& match);

/// The house, else the street, else the city or zip. A house that is not found does not fall back to its street.
std::optional<GeoPoint> LocateAddressMatch(const MapList& map, const AddressMatch& match);

}  // namespace wendomarix
