#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "mapbuild/content/addresses.h"
#include "mapbuild/files/names.h"
#include "platform/os/bytes.h"

namespace wendomarix::mapbuild {

/// The ids of all that an address is made of.
struct AddressIds {
  /// A city or zip is a name that a street's side has.
  AddressIds(const LinkNetwork& network, const Addresses& addresses, NamePool& pool);

  SortedNames cities;
  SortedNames zips;
  SortedNames streets;
};

/// The ids of a link's city, or zip, on its left and on its right.
using SideIds = std::array<std::uint32_t, 2>;

struct AddressArea {
  SideIds cities;
  SideIds zips;

  auto operator<=>(const AddressArea&) const = default;
};

/// Which links, areas and house numbers make up each street.
struct StreetStreams {
  std::vector<AddressArea> areas;  ///< By area number, from 1.
  std::vector<std::uint32_t> first_areas;
  std::vector<std::uint32_t> starts;  ///< With a closing entry.
  Bytes bytes;
  std::vector<std::uint32_t> house_bits;  ///< 0 or 1 for each link.
  std::array<Bytes, 2> range_flags;       ///< For each side, the flags of each range type.
  /// For each id, the streets that touch it, ascending.
  std::vector<std::vector<std::uint32_t>> city_streets;
  std::vector<std::vector<std::uint32_t>> zip_streets;
};

/// The street ids of a road's name and number; 0 for what it lacks.
std::array<std::uint32_t, 2> StreetIdsOf(const Road& road, const SortedNames& streets);

StreetStreams EncodeStreetStreams(const LinkNetwork& network, const Addresses& addresses, const AddressIds& ids);

}  // namespace wendomarix::mapbuild
