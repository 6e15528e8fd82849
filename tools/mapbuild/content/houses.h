#pragma once

#include <string_view>
#include <vector>

#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

/// A house number where it stands. Texts are views of the source's tags.
struct SourceHouse {
  DotPoint position;
  int number = 0;  ///< 0 when it has none that a range can hold.
  std::string_view street;
  std::string_view city;
  std::string_view zip;
};

/// The houses of the nodes, buildings and entrances with an `addr:housenumber`, one for each of several numbers
/// ("12;14"), and those that `addr:interpolation` ways stand for between their numbered nodes.
std::vector<SourceHouse> CollectHouses(const ProjectedSource& source);

/// "12b" and "12-16" give 12; 0 for a text without a number that a range can hold.
int LeadingHouseNumber(std::string_view text);

}  // namespace wendomarix::mapbuild
