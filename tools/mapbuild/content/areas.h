#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mapbuild/geometry/nearby_index.h"
#include "mapbuild/geometry/polygon.h"
#include "mapbuild/source/projected_source.h"
#include "platform/os/text.h"

namespace wendomarix::mapbuild {

/// An administrative or postal area that the extract outlines. Texts are views of the source's tags.
struct Boundary {
  std::string_view name;
  std::string_view postcode;  ///< Empty when it has none.
  int level = 0;              ///< Its administrative level, from 2 (countries) up; 0 for a postal area.
  Region region;
};

/// A house, or another object, that gives its address.
struct AddressPoint {
  DotPoint position;
  std::string_view city;
  std::string_view postcode;
};

/// The boundaries of the municipalities and of the postal areas, also where the extract cuts them.
class Boundaries {
 public:
  /// Where the extract cuts a boundary, its addresses choose which side of the cut the area lies on.
  Boundaries(const ProjectedSource& source, std::span<const AddressPoint> addresses);

  std::span<const Boundary> Municipalities() const { return municipalities_; }
  /// The index in `Municipalities` of the deepest one around the point.
  std::optional<int> MunicipalityAt(DotPoint point) const;
  /// Of a postal area around the point, else of the deepest administrative area around it that has one.
  std::optional<std::string_view> PostcodeAt(DotPoint point) const;

 private:
  std::vector<Boundary> municipalities_;
  std::vector<Boundary> postal_areas_;  ///< With a postcode, by falling rank: postal areas first, then the deepest.
  NearbyIndex municipality_index_;
  NearbyIndex postal_index_;
};

/// The objects with an `addr:city` or an `addr:postcode`, as a point each.
std::vector<AddressPoint> FindAddressPoints(const ProjectedSource& source);

/// Whether an address's city is the municipality's own name, as "Feldkirch" is of "Stadt Feldkirch".
bool NameAgrees(std::string_view city, std::string_view municipality);

/// A name as names are compared: without a qualifier in brackets at its end, in small letters, and with spaces for
/// hyphens. "Balzers (FL)" and "BALZERS" are one city, and so are "Porto Alegre" and "porto-alegre".
Text NameKey(std::string_view name);

}  // namespace wendomarix::mapbuild
