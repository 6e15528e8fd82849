#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "mapbuild/content/scenery.h"
#include "mapbuild/geometry/nearby_index.h"

namespace wendomarix::mapbuild {

/// Names the city of a point that has no address: the municipality around it, else the nearest place.
class CityFinder {
 public:
  CityFinder(const ProjectedSource& source, const Scenery& scenery);

  std::optional<std::string_view> CityAt(DotPoint point) const;

 private:
  struct Municipality {
    std::string_view name;
    Region region;
  };

  std::vector<Municipality> municipalities_;
  std::vector<Scenery::Label> places_;
  NearbyIndex municipality_index_;
  NearbyIndex place_index_;
};

}  // namespace wendomarix::mapbuild
