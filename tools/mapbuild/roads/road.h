#pragma once

#include <compare>
#include <optional>
#include <string>

#include "mapbuild/source/tags.h"

namespace wendomarix::mapbuild {

/// How a road is drawn, from the greatest to the least.
enum class RoadClass { kMotorway, kTrunk, kPrimary, kSecondary, kTertiary, kRamp, kResidential, kService, kPath };

/// The levels of the road graph run from 0 (motorways) to this one. The major ones before it carry the middle of long
/// routes.
inline constexpr int kMinorLevel = 4;
inline constexpr int kLastMajorLevel = kMinorLevel - 1;

enum class DrivingSide { kRight, kLeft };

/// All that the map keeps of a road's tags. Ways that agree in it are one road.
struct Road {
  RoadClass road_class = RoadClass::kPath;
  int level = kMinorLevel;
  int speed_kmh = 0;  ///< The legal limit.
  bool is_drivable = false;
  bool is_one_way = false;  ///< In the order of its points.
  bool is_roundabout = false;
  bool is_toll = false;
  std::string name;    ///< Empty only when there is no number either.
  std::string number;  ///< The second name, of a road that has both.
  /// The name is the road's number, or a stand-in for a missing name: it labels the road, but no address is on it.
  bool is_named_by_number = false;

  auto operator<=>(const Road&) const = default;
};

/// Nothing for a way that is no road, or a kind that the map leaves out.
std::optional<Road> ClassifyRoad(const Tags& tags);

/// Whether traffic runs against the order of the way's nodes.
bool IsDrawnBackwards(const Tags& tags);

}  // namespace wendomarix::mapbuild
