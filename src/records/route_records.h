#pragma once

#include <cstdint>
#include <optional>

namespace wendomarix {

/// Line i of the road graph is the map link whose 0-based global link number is i.
inline constexpr int kNoLine = -1;

/// Direction of travel on a line. The values are stored in files.
enum class Direction : std::int32_t {
  kBackward = -1,  ///< From the end peak towards the start peak.
  kUnset = 0,      ///< The route search reads it as kEither.
  kForward = 1,    ///< From the start peak towards the end peak.
  kEither = 2,
};

/// A place on the road graph. Files store it as three little-endian 32-bit integers in this order.
struct RoutePosition {
  int line = kNoLine;
  Direction direction = Direction::kEither;  ///< How the vehicle leaves a start, or reaches a destination.
  int percent = 0;  ///< Share of the line left to its end peak: 100 at the start peak, 0 at the end.

  bool operator==(const RoutePosition&) const = default;
};

/// What the pictogram of a roundabout maneuver shows.
struct RoundaboutShape {
  float exit_turn_value = 0;  ///< Radians from the approach to the exit, positive to the left.

  bool operator==(const RoundaboutShape&) const = default;
};

/// One line of a route. A route is stored from its end: item 0 holds the line of the destination, and driving order
/// runs from the last item down. The searches fill `line` and `direction`, the maneuver builder the rest.
struct PathItem {
  int line = kNoLine;
  Direction direction = Direction::kForward;  ///< kForward or kBackward.
  int maneuver_word = 0;   ///< What happens at the end of the line: the code in bits 0 to 15, its details above.
  int maneuver_index = 0;  ///< The entry of the maneuver list whose approach contains this line.
  float turn_value = 0;    ///< Radians, positive to the left; 0 when there is none.
  std::optional<RoundaboutShape> roundabout = std::nullopt;  ///< Set on the line that enters a roundabout.

  bool operator==(const PathItem&) const = default;
};

/// The totals of a route. Files store it as five little-endian 32-bit integers in this order.
struct PathSummary {
  int total_length = 0;  ///< Metres.
  int total_time = 0;    ///< Seconds.
  int item_count = 0;
  int start_percent = 0;  ///< `RoutePosition::percent` of the route's start.
  int end_percent = 0;    ///< `RoutePosition::percent` of the route's end.

  bool operator==(const PathSummary&) const = default;
};

}  // namespace wendomarix
