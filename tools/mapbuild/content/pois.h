#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapbuild/content/address_order.h"
#include "mapbuild/roads/link_network.h"
#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

struct PoiCategory {
  std::string_view name;
  std::string_view glyph;  ///< Its name in the icon font.
  std::uint32_t rgb;       ///< The background of its own icon and of those of its classes.
};

enum class AtFirst { kHidden, kShown };

struct PoiClass {
  int category;  ///< Index in `PoiCategories`.
  std::string_view name;
  std::string_view glyph;
  std::string_view tags;
  AtFirst at_first = AtFirst::kHidden;
};

std::span<const PoiCategory> PoiCategories();
/// Sorted by category. Every map has them all, so that the user's choice of classes outlasts a rebuild.
std::span<const PoiClass> PoiClasses();

/// Texts are views of the source's tags or of the class table.
struct Poi {
  DotPoint position;
  std::string_view name;
  std::string_view phone;
  std::string address;      ///< Empty when only its link can tell.
  std::optional<int> link;  ///< The nearest named one.
};

/// The points of each class.
std::vector<std::vector<Poi>> FindPois(const ProjectedSource& source, const LinkNetwork& network,
                                       AddressOrder address_order);

}  // namespace wendomarix::mapbuild
