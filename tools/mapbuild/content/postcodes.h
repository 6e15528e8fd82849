#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "mapbuild/content/areas.h"
#include "mapbuild/geometry/nearby_index.h"

namespace wendomarix::mapbuild {

/// Finds the postcode of a street where none of its houses gives one. Texts are views of the source's tags.
class PostcodeFinder {
 public:
  PostcodeFinder(const ProjectedSource& source, const Boundaries& boundaries, std::span<const AddressPoint> addresses);

  /// The postcode that the street's own road gives there, else that of the postal or administrative area around
  /// the point, else that of the nearest address in the same municipality, else that of the nearest place that has
  /// one, else the one that most addresses of the municipality have.
  std::optional<std::string_view> PostcodeAt(DotPoint point, std::string_view street) const;

 private:
  struct Source {
    DotPoint position;
    std::string_view postcode;
    std::optional<int> municipality;
  };
  struct RoadSource {
    Polyline line;
    std::string_view postcode;
  };

  void AddRoads(const ProjectedSource& source);
  void AddPlaces(const ProjectedSource& source);
  /// The postcode of the nearest source in the same municipality as the point.
  std::optional<std::string_view> NearestIn(const std::vector<Source>& sources, const NearbyIndex& index,
                                            DotPoint point) const;

  const Boundaries& boundaries_;
  std::unordered_map<std::string_view, int> street_groups_;  ///< From 1, for the index of the roads' points.
  std::vector<RoadSource> roads_;
  std::vector<Source> addresses_;
  std::vector<Source> places_;
  std::vector<std::string_view> municipality_postcodes_;  ///< The most frequent among its addresses; may be empty.
  NearbyIndex road_index_;
  NearbyIndex address_index_;
  NearbyIndex place_index_;
};

}  // namespace wendomarix::mapbuild
