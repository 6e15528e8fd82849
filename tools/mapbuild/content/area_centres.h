#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "mapbuild/content/addresses.h"

namespace wendomarix::mapbuild {

/// Where the address search places a city or a zip.
struct AreaCentre {
  std::uint32_t id = 0;
  DotPoint position;
};

/// The middle of the streets of each area that `wanted` asks for: of the middles of the links on either side of which
/// the area lies, the one nearest to their median. `id_of` gives an area's id from its name, 0 for none.
std::vector<AreaCentre> FindAreaCentres(const LinkNetwork& network, const Addresses& addresses,
                                        std::string_view RoadSide::*area,
                                        const std::function<std::uint32_t(std::string_view)>& id_of,
                                        const std::function<bool(std::uint32_t)>& wanted);

}  // namespace wendomarix::mapbuild
