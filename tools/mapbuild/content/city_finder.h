#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mapbuild/content/areas.h"
#include "mapbuild/content/scenery.h"
#include "mapbuild/geometry/nearby_index.h"
#include "mapbuild/roads/link_network.h"

namespace wendomarix::mapbuild {

/// Names cities as the addresses do. Texts are views of the source's tags.
class CityFinder {
 public:
  CityFinder(const Boundaries& boundaries, std::span<const AddressPoint> addresses, const Scenery& scenery,
             const LinkNetwork& network);

  /// The one spelling of a city that the addresses and places write in several ways, as "Balzers (FL)" for
  /// "Balzers". Empty for a street's name, which is no city unless a boundary or a place has it too.
  std::string_view Spelling(std::string_view city) const;

  /// The city of a point without an address of its own: the municipality around it, else the city of the nearest
  /// address, else the nearest place.
  std::optional<std::string_view> CityAt(DotPoint point) const;

 private:
  void NameMunicipalities(std::span<const AddressPoint> addresses);
  void ChooseSpellings(std::span<const AddressPoint> addresses, const LinkNetwork& network);

  const Boundaries& boundaries_;
  std::vector<std::string_view> municipality_names_;  ///< As their addresses write them.
  std::vector<Scenery::Label> places_;
  std::vector<AddressPoint> addressed_;                   ///< The addresses that name a city.
  std::unordered_map<Text, std::string_view> spellings_;  ///< By `NameKey`.
  NearbyIndex address_index_;
  NearbyIndex place_index_;
};

}  // namespace wendomarix::mapbuild
