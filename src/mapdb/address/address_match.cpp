/*
 * Ranks the map's cities, zips, streets and houses by how well their names fit typed text.
 * `MatchAddress` first finds the best areas, then scores the streets of each, and lets
 * `ConfirmHouse` raise a match whose street has the house. Equal addresses are merged before the
 * best are kept, because merging sorts by id and loses the score order. The resulting ids can be
 * passed to `FormatAddressMatch` for display and to `LocateAddressMatch` for a position.
 */
#include "mapdb/address/address_match.h"

#include <algorithm>
#include <tuple>

#include "mapdb/address/name_score.h"
#include "mapdb/map_list.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

constexpr double kParenthesisWeight = 0.5;
constexpr int kMaxAreaMatches = 16;
// Added when the map confirms the house. A number cut off the street text is less surely one: "5 MILE ROAD".
constexpr int kLeadingHouseBonus = 625 * 625;
constexpr int kSeparateHouseBonus = 1250 * 1250;
constexpr TextView kHouseSeparators = u" ,.";

Text Normalized(TextView text) { return ToUpper(Trim(text)); }

// The stable sort leaves equal scores in the order in which they were found. A negative maximum
// gives an empty list.
std::vector<AddressMatch> KeepBest(std::vector<AddressMatch> matches, int maximum) {
  std::ranges::stable_sort(matches, std::greater(), &AddressMatch::score);
  if (std::ssize(matches) > maximum) matches.resize(std::max(maximum, 0));
  return matches;
}

// Returns references into the match, so the tuple must not outlive it. The score is left out,
// since it does not tell addresses apart.
auto IdsOf(const AddressMatch& match) { return std::tie(match.city, match.zip, match.street, match.house); }

/// Keeps the best of those that name the same address, as a house found through its city and through its zip does.
void MergeEqualAddresses(std::vector<AddressMatch>& matches) {
  // Sorting by ids puts equal addresses side by side, with the highest score first, and `unique`
  // keeps the first of each group.
  std::ranges::sort(matches, [](const AddressMatch& a, const AddressMatch& b) {
    return IdsOf(a) != IdsOf(b) ? IdsOf(a) < IdsOf(b) : a.score > b.score;
  });
  const auto same = [](const AddressMatch& a, const AddressMatch& b) { return IdsOf(a) == IdsOf(b); };
  matches.erase(std::unique(matches.begin(), matches.end(), same), matches.end());
}

/// The street's name as it is compared.
Text ComparableStreetName(const NameIndex& names, int street, bool with_parts) {
  const StreetNameParts parts = names.GetStreetNameParts(street);
  std::string name(parts.base);
  if (with_parts) {
    if (!parts.prefix.empty()) name = std::string(parts.prefix) + " " + name;
    for (const std::string_view part : {parts.suffix, parts.qualifier}) {
      if (!part.empty()) name.append(" ").append(part);
    }
  }
  return ToUpper(MultiByteToCString(name));
}

std::optional<int> StreetScore(TextView name, TextView text) {
  return AcceptedNameScore(NameSimilarity(name, text), kStreetDivisor);
}

/// One way to read the street and house texts.
struct StreetReading {
  Text street;
  int house = 0;
  int house_bonus = 0;
};

std::optional<StreetReading> SplitLeadingHouse(TextView street) {
  // The text must not be empty; `MatchAddress` returns before this point when no street was typed.
  if (street.front() < u'0' || street.front() > u'9') return std::nullopt;
  // For "12, MAIN ST" the number ends at 2 and the name starts at 4, giving house 12 and street
  // "MAIN ST". For "12" alone no name follows, so there is no such reading.
  const std::size_t number_end = street.find_first_of(kHouseSeparators);
  const std::size_t name_start = street.find_first_not_of(kHouseSeparators, number_end);
  if (name_start == TextView::npos) return std::nullopt;
  const int house = ParseLeadingInt(street.substr(0, number_end));
  if (house == 0) return std::nullopt;
  return StreetReading{Text(Trim(street.substr(name_start))), house, kLeadingHouseBonus};
}

std::vector<StreetReading> ReadStreetAndHouse(const TypedAddress& typed, bool house_from_street) {
  // A house typed in its own field settles the matter, and the street text is taken whole.
  if (!typed.house.empty()) return {{typed.street, ParseLeadingInt(typed.house), kSeparateHouseBonus}};
  // The whole text is always tried as a name, with house 0, so a street whose name begins with a
  // number can still match. The split reading only comes in addition.
  std::vector<StreetReading> readings = {{typed.street}};
  if (house_from_street) {
    if (const std::optional<StreetReading> split = SplitLeadingHouse(typed.street)) readings.push_back(*split);
  }
  return readings;
}

/// When the street has the house, fills in the zip of a match by city or the city of one by zip, and adds to its score.
void ConfirmHouse(const MapList& map, const TypedAddress& typed, const StreetReading& reading, AddressMatch& match) {
  // A match comes in with either a city or a zip, and the 0 of the other matches anywhere. House 0
  // finds no place, so a reading without a house leaves the match as it was.
  const auto place = map.Addresses().GetHousePlace({match.city, match.zip, match.street}, reading.house);
  if (!place) return;
  if (match.city != 0) {
    // The newly found zip is scored against the typed one, so among houses found through a city
    // those with a fitting zip rise. The other branch does the same for the city.
    match.zip = place->zip;
    match.score += NameScore(StringSimilarity(ToUpper(map.Names().GetZipName(match.zip)), typed.zip), kZipDivisor);
  } else {
    match.city = place->city;
    match.score += NameScore(StringSimilarity(ToUpper(map.Names().GetCityName(match.city)), typed.city), kCityDivisor);
  }
  match.house = reading.house;
  match.score += reading.house_bonus;
}

std::vector<AddressMatch> MatchStreetsOf(const MapList& map, const std::vector<AddressMatch>& areas,
                                         const TypedAddress& typed, const MatchOptions& options) {
  const NameIndex names = map.Names();
  const std::vector<StreetReading> readings = ReadStreetAndHouse(typed, options.house_from_street);
  std::vector<AddressMatch> matches;
  for (const AddressMatch& area : areas) {
    // An area carries one id, the other being 0, and that decides which street list is read.
    const IndexList<int> streets = area.city != 0 ? names.GetAreaStreetList(AreaKind::kCity, area.city)
                                                  : names.GetAreaStreetList(AreaKind::kZip, area.zip);
    for (const int street : streets.entries) {
      const Text name = ComparableStreetName(names, street, options.with_name_parts);
      for (const StreetReading& reading : readings) {
        const std::optional<int> score = StreetScore(name, reading.street);
        if (!score) continue;
        // The fields are score, city, street and zip in that order. The match is added before the
        // house is checked: an unconfirmed house costs the bonus, not the match.
        matches.push_back({*score + area.score, area.city, street, area.zip});
        ConfirmHouse(map, typed, reading, matches.back());
      }
    }
  }
  return matches;
}

std::vector<AddressMatch> MatchAreas(const MapList& map, AreaKind kind, TextView text,
                                     std::optional<double> parenthesis_weight, int maximum) {
  const Text typed = Normalized(text);
  std::vector<AddressMatch> matches;
  // Without this, empty text would be compared with the name of every area.
  if (typed.empty()) return matches;
  const bool cities = kind == AreaKind::kCity;
  for (const NamedArea& area : map.Names().GetAreaList(kind).entries) {
    const Text name = ToUpper(MultiByteToCString(area.name));
    // With a weight the name is compared through `AlternativesSimilarity`; zips are matched
    // without one and use the plain comparison.
    const int similarity =
        parenthesis_weight ? AlternativesSimilarity(name, typed, *parenthesis_weight) : NameSimilarity(name, typed);
    if (const std::optional<int> score = AcceptedNameScore(similarity, cities ? kCityDivisor : kZipDivisor)) {
      matches.push_back({.score = *score, .city = cities ? area.id : 0, .zip = cities ? 0 : area.id});
    }
  }
  return KeepBest(std::move(matches), maximum);
}

}  // namespace

std::vector<AddressMatch> MatchCity(const MapList& map, TextView text, std::optional<double> parenthesis_weight,
                                    int maximum) {
  return MatchAreas(map, AreaKind::kCity, text, parenthesis_weight, maximum);
}

std::vector<AddressMatch> MatchZip(const MapList& map, TextView text, int maximum) {
  return MatchAreas(map, AreaKind::kZip, text, std::nullopt, maximum);
}

// Searches the streets of the whole map, so the matches have no city or zip, and
// `LocateAddressMatch` gives no position for them as they stand.
std::vector<AddressMatch> MatchStreetAll(const MapList& map, TextView text, const MatchOptions& options) {
  const NameIndex names = map.Names();
  const Text typed = Normalized(text);
  std::vector<AddressMatch> matches;
  for (const int street : names.GetStreetList().entries) {
    if (const auto score = StreetScore(ComparableStreetName(names, street, options.with_name_parts), typed)) {
      matches.push_back({.score = *score, .street = street});
    }
  }
  return KeepBest(std::move(matches), options.maximum);
}

std::vector<AddressMatch> MatchAddress(const MapList& map, const TypedAddress& address, const MatchOptions& options) {
  const TypedAddress typed{Normalized(address.city), Normalized(address.zip), Normalized(address.street),
                           Normalized(address.house)};
  // The maximum also limits the areas, so only streets in the best cities and the best zips are
  // compared below. If no area matches, no street does either.
  std::vector<AddressMatch> areas = MatchCity(map, typed.city, kParenthesisWeight, options.maximum);
  const std::vector<AddressMatch> zips = MatchZip(map, typed.zip, options.maximum);
  const bool has_both_kinds = !areas.empty() && !zips.empty();
  areas.insert(areas.end(), zips.begin(), zips.end());
  // Each list is already ranked and cut. Only when both kinds are present do they have to be
  // ranked together, with at most 16 kept.
  if (typed.street.empty()) return has_both_kinds ? KeepBest(std::move(areas), kMaxAreaMatches) : areas;

  std::vector<AddressMatch> matches = MatchStreetsOf(map, areas, typed, options);
  MergeEqualAddresses(matches);
  // Restores the order by score that the merge replaced with an order by id.
  return KeepBest(std::move(matches), options.maximum);
}

Text FormatAddressMatch(const MapList& map, const AddressMatch& match) {
  const NameIndex names = map.Names();
  Text text;
  // The house is shown only together with a street, as in "#12, Main St, Springfield".
  if (match.street != 0 && match.house != 0) text = FormatText("#{}, ", match.house);
  text += names.GetStreetName(match.street);
  for (const Text& area : {names.GetCityName(match.city), names.GetZipName(match.zip)}) {
    // The comma is added only after existing text, so a match with an area alone does not start
    // with one.
    if (!area.empty()) text += text.empty() ? area : u", " + area;
  }
  return text;
}

std::optional<GeoPoint> LocateAddressMatch(const MapList& map, const AddressMatch& match) {
  const AddressIndex addresses = map.Addresses();
  // A street needs a city or a zip to be located, even though the index itself would accept 0 for
  // both.
  if (match.city == 0 && match.zip == 0) return std::nullopt;
  if (match.street == 0) {
    return match.city != 0 ? addresses.GetCityLocation(match.city) : addresses.GetZipLocation(match.zip);
  }
  // The city takes precedence, and the zip is passed only when there is no city.
  if (match.house == 0) return addresses.GetStreetLocation({match.city, match.city != 0 ? 0 : match.zip, match.street});
  // With both ids, since one city may have two streets of the same name.
  const auto house = addresses.GetHouseLocation({match.city, match.zip, match.street}, match.house);
  return house ? std::optional(house->point) : std::nullopt;
}

}  // namespace wendomarix
