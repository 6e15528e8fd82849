#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "mapbuild/geometry/nearby_index.h"
#include "mapbuild/geometry/polygon.h"
#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

/// Where an address puts its house number: "5 Rietstrasse" or "Rietstrasse 5".
enum class AddressOrder {
  kOfRegion,  ///< As people write it in the country where the address lies.
  kNumberFirst,
  kStreetFirst,
};

/// Whether the people of a country, by its ISO 3166-1 code in either letter case, write the number first.
bool WritesNumberFirst(std::string_view country_code);

/// Tells the order of an address from its `addr:country`, else from the country boundary around it, else from the
/// country that most addresses of the extract name, else from where the extract lies.
class AddressOrderFinder {
 public:
  AddressOrderFinder(const ProjectedSource& source, AddressOrder order);

  bool IsNumberFirst(const Tags& tags, DotPoint position) const;

 private:
  struct Country {
    std::string_view code;
    Region region;
  };

  AddressOrder order_;
  std::vector<Country> countries_;
  NearbyIndex country_index_;
  bool is_number_first_by_default_ = false;
};

/// "5 Rietstrasse" or "Rietstrasse 5"; the street alone without a number, and nothing without a street.
std::string FormatAddress(std::string_view street, std::string_view number, bool is_number_first);

}  // namespace wendomarix::mapbuild
