/*
 * Settles on one spelling for each city name and uses it to name the city around a point. The
 * constructor gathers the places, names the municipalities, picks a spelling per `NameKey` and
 * then indexes the addresses; each step reads what earlier ones stored, so their order matters.
 * Lookups afterwards only read, and `CityAt` passes whatever name it finds through `Spelling`. The
 * `Boundaries` are held by reference and must outlive the finder.
 */
#include "mapbuild/content/city_finder.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_set>

namespace wendomarix::mapbuild {
namespace {

/// How far the city of an address holds for the streets around it that have none.
constexpr int kAddressReachMetres = 1000;
constexpr int kPlaceReachMetres = 8000;

}  // namespace

CityFinder::CityFinder(const Boundaries& boundaries, std::span<const AddressPoint> addresses, const Scenery& scenery,
                       const LinkNetwork& network)
    : boundaries_(boundaries), address_index_(kAddressReachMetres), place_index_(kPlaceReachMetres) {
  for (const auto& [layer, labels] : scenery.labels) {
    if (IsCityLayer(layer)) places_.insert(places_.end(), labels.begin(), labels.end());
  }
  // The index stores positions in `places_`, so that vector must keep its order from here on.
  for (int i = 0; i < std::ssize(places_); ++i) place_index_.Add(i, places_[i].position);
  NameMunicipalities(addresses);
  ChooseSpellings(addresses, network);
  for (const AddressPoint& address : addresses) {
    // Drops addresses without a city and those whose city is only a street's name, so that they
    // cannot answer for their neighbours in `CityAt`.
    if (Spelling(address.city).empty()) continue;
    address_index_.Add(static_cast<int>(addressed_.size()), address.position);
    addressed_.push_back(address);
  }
}

/// A municipality takes the spelling of its name that its addresses use most, else its own.
void CityFinder::NameMunicipalities(std::span<const AddressPoint> addresses) {
  const std::span<const Boundary> municipalities = boundaries_.Municipalities();
  std::vector<std::map<std::string_view, int>> counts(municipalities.size());
  for (const AddressPoint& address : addresses) {
    if (address.city.empty()) continue;
    if (const std::optional<int> municipality = boundaries_.MunicipalityAt(address.position))
      ++counts[*municipality][address.city];
  }
  for (size_t i = 0; i < municipalities.size(); ++i) {
    std::string_view name = municipalities[i].name;
    int most = 0;
    for (const auto& [city, count] : counts[i]) {
      // A more frequent city that is not the municipality's own name is passed over. On equal
      // counts the first in the map's order stays.
      if (count > most && NameAgrees(city, municipalities[i].name)) name = city, most = count;
    }
    // One name per municipality in the same order, so that an index from `MunicipalityAt` fits
    // both lists.
    municipality_names_.push_back(name);
  }
}

/// Of the spellings of one name, one without a qualifier wins, then a capitalised one, then the one that most
/// addresses use.
void CityFinder::ChooseSpellings(std::span<const AddressPoint> addresses, const LinkNetwork& network) {
  std::map<std::string_view, int> uses;
  for (const AddressPoint& address : addresses) {
    if (!address.city.empty()) ++uses[address.city];
  }
  std::unordered_set<Text> places;
  // A count of 0 enters the name as a candidate and leaves a count from the addresses as it is.
  for (const std::string_view name : municipality_names_) places.insert(NameKey(name)), uses.try_emplace(name, 0);
  for (const Scenery::Label& place : places_) places.insert(NameKey(place.name)), uses.try_emplace(place.name, 0);
  std::unordered_set<Text> streets;
  for (const Road& road : network.roads) {
    if (!road.is_named_by_number && !road.name.empty()) streets.insert(NameKey(road.name));
  }

  // Tuples compare from the left: "Balzers" with 1 use beats "Balzers (FL)" with 50. Only a first
  // letter from a to z counts as small. Ranked names are already keys of `uses`, so the lookup
  // adds nothing while the loop below walks the map.
  const auto rank = [&](std::string_view name) {
    const bool is_capitalised = !(name.front() >= 'a' && name.front() <= 'z');
    return std::tuple(!name.ends_with(')'), is_capitalised, uses[name]);
  };
  for (const auto& [name, count] : uses) {
    const Text key = NameKey(name);
    if (streets.contains(key) && !places.contains(key)) continue;
    const auto [spelling, is_new] = spellings_.try_emplace(key, name);
    if (!is_new && rank(name) > rank(spelling->second)) spelling->second = name;
  }
}

std::string_view CityFinder::Spelling(std::string_view city) const {
  if (city.empty()) return {};
  const auto found = spellings_.find(NameKey(city));
  // A name that no address, boundary or place gave also comes back empty.
  return found == spellings_.end() ? std::string_view() : found->second;
}

std::optional<std::string_view> CityFinder::CityAt(DotPoint point) const {
  if (const std::optional<int> municipality = boundaries_.MunicipalityAt(point))
    return Spelling(municipality_names_[*municipality]);
  const auto to_address = [&](int i) { return Distance(point, addressed_[i].position); };
  if (const auto found = address_index_.Nearest(point, to_address)) return Spelling(addressed_[*found].city);
  const auto to_place = [&](int i) { return Distance(point, places_[i].position); };
  if (const auto found = place_index_.Nearest(point, to_place)) return Spelling(places_[*found].name);
  return std::nullopt;
}

}  // namespace wendomarix::mapbuild
