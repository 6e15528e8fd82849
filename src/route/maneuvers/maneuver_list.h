#pragma once

#include <optional>
#include <vector>

#include "platform/os/text.h"
#include "records/route_records.h"
#include "route/maneuvers/maneuver_word.h"

namespace wendomarix {

/// The compass points, counter-clockwise.
enum class HeadingSector { kNorth, kNorthWest, kWest, kSouthWest, kSouth, kSouthEast, kEast, kNorthEast };

/// One entry of the maneuver list: the start, an instruction or the destination.
struct Maneuver {
  ManeuverWord word;
  /// Metres from the entry before. The start holds its `HeadingSector` here instead.
  int distance = 0;
  /// Radians, positive to the left. The start holds its heading, from north.
  float turn_value = 0;
  /// The road that follows the junction; for the start and the destination, the road on which they lie.
  Text name;
  std::optional<RoundaboutShape> roundabout = std::nullopt;
};

/// What guidance shows and speaks of a route, in driving order. Unless it is empty it begins with the start, and unless
/// the route has no length it ends with the destination.
struct ManeuverList {
  std::vector<Maneuver> entries;

  int Count() const { return static_cast<int>(entries.size()); }
  bool IsEmpty() const { return entries.empty(); }
  bool Has(int index) const { return index >= 0 && index < Count(); }
  const Maneuver& operator[](int index) const { return entries[index]; }
};

inline void FreeManeuverList(ManeuverList& list) { list = ManeuverList(); }

inline ManeuverWord GetManeuverWord(const PathItem& item) { return ManeuverWord(item.maneuver_word); }

}  // namespace wendomarix
