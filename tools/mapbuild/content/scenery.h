#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

/// What is drawn besides the roads, in drawing order. The roads lie between the figures and the names.
enum class Layer {
  kBuiltUp,
  kIndustrial,
  kGrass,
  kWood,
  kWater,
  kBuilding,
  kStream,
  kRiver,
  kBoundary,
  kRail,
  kSmallAreaName,
  kLargeAreaName,
  kQuarter,
  kVillage,
  kTown,
  kCity,
};

constexpr bool IsAreaLayer(Layer layer) { return layer <= Layer::kBuilding; }
/// The places that addresses belong to.
constexpr bool IsCityLayer(Layer layer) { return layer >= Layer::kVillage; }

/// Texts are views of the source's tags.
struct Scenery {
  /// A `Polygon` in an area layer, otherwise lines.
  struct Feature {
    std::vector<Polyline> lines;
    std::string_view name;
  };
  struct Label {
    DotPoint position;
    std::string_view name;
  };

  std::map<Layer, std::vector<Feature>> features;
  std::map<Layer, std::vector<Label>> labels;
};

Scenery FindScenery(const ProjectedSource& source);

}  // namespace wendomarix::mapbuild
