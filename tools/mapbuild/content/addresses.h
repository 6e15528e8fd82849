#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "mapbuild/content/house_ranges.h"
#include "mapbuild/content/scenery.h"
#include "mapbuild/roads/link_network.h"
#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

/// Texts are views of the source's tags or of the map's title.
struct RoadSide {
  std::string_view city;  ///< Never empty on a named link.
  std::string_view zip;
  HouseRange houses;
  HouseRange widened_houses;  ///< See `SideRanges::widened`.
};

struct Addresses {
  std::vector<std::array<RoadSide, 2>> link_sides;  ///< For each link, its left and its right side.
  int placed_houses = 0;
  int left_out_houses = 0;  ///< Those without a number that a range can hold, or without their street nearby.
};

/// Gives the named links their cities, zips and house numbers. A city comes from the street's addresses, else from the
/// boundary around the link or the nearest place, else it is `default_city`.
Addresses FindAddresses(const ProjectedSource& source, const LinkNetwork& network, const Scenery& scenery,
                        std::string_view default_city);

}  // namespace wendomarix::mapbuild
