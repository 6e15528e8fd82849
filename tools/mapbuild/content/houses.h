#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mapbuild/geometry/nearby_index.h"
#include "mapbuild/roads/link_network.h"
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

/// Numbers the names of the roads that are streets, from 1.
class StreetIds {
 public:
  explicit StreetIds(const LinkNetwork& network);
  /// 0 for a name that no street has.
  int IdOf(std::string_view name) const {
    const auto found = ids_.find(name);
    return found == ids_.end() ? 0 : found->second;
  }

 private:
  std::unordered_map<std::string_view, int> ids_;
};

/// Finds the link beside which a house stands: the nearest of its street, where a path loses against a road.
class HousePlacer {
 public:
  /// Both must outlive the object.
  HousePlacer(const LinkNetwork& network, const StreetIds& streets);
  /// Nothing for a house too far from its street.
  std::optional<int> LinkOf(const SourceHouse& house) const;

 private:
  const LinkNetwork& network_;
  const StreetIds& streets_;
  NearbyIndex links_;
};

/// "12b" and "12-16" give 12; 0 for a text without a number that a range can hold.
int LeadingHouseNumber(std::string_view text);

}  // namespace wendomarix::mapbuild
