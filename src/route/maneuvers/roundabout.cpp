/*
 * Decides whether a line of the route belongs to a roundabout and, if so, on which item the route
 * leaves it and at which exit. FollowRoundabout drives once round the supposed ring, junction by
 * junction, and gives up when a line is two-way or the lines are too many or too long together. On
 * the way it notes the first turn-off of the route and whether the destination's line is in the
 * ring. Items run from the destination to the start, so driving on means counting indices down.
 */
#include "route/maneuvers/roundabout.h"

#include <algorithm>
#include <cmath>

#include "route/graph/road_graph_base.h"
#include "route/maneuvers/junction_reader.h"

namespace wendomarix {
namespace {

constexpr int kMinRingLines = 3;
constexpr int kMaxRingLines = 64;
constexpr int kMaxRingLengthM = 1200;
/// How far along the route its exit is looked for.
constexpr int kMaxItemsToExit = 50;

// A version-10 graph does not mark its roundabouts. There a ring with corners is a block of one-way streets.
constexpr double kCornerAngle = 1.3955555555555557;  // 80 degrees
constexpr int kMaxCorners = 1;

// The branches must not be empty. The result points into `junction`, which lets FindExitItem
// recognise the ring branch by its address.
const JunctionBranch& InnermostBranch(const Junction& junction, DrivingSide side) {
  return *std::min_element(junction.branches.begin(), junction.branches.end(),
                           [side](const JunctionBranch& a, const JunctionBranch& b) {
                             return side == DrivingSide::kRight ? a.angle > b.angle : a.angle < b.angle;
                           });
}

/// The item on which the route leaves the ring at this junction.
std::optional<int> FindExitItem(const Junction& junction, const JunctionBranch& ring, std::span<const PathItem> items,
                                int first_item) {
  for (const JunctionBranch& branch : junction.branches) {
    if (&branch == &ring) continue;
    // Later items have lower indices: with `first_item` 70, the lines of items 70 down to 20 are
    // compared.
    for (int item = first_item; item >= std::max(first_item - kMaxItemsToExit, 0); --item) {
      if (items[item].line == branch.line) return item;
    }
  }
  return std::nullopt;
}

Direction RingDirection(const RoadNetwork& graph, int line) {
  return graph.StartPeak(line) < 0 ? Direction::kForward : Direction::kBackward;
}

/// Junctions at which roads only join the ring are no exits.
int CountExits(const RoadNetwork& graph, std::span<const PathItem> ring_items) {
  return static_cast<int>(std::count_if(ring_items.begin(), ring_items.end(), [&](const PathItem& item) {
    return graph.GetPeakLines(graph.ExitPeak(item.line, RingDirection(graph, item.line))).size() > 1;
  }));
}

}  // namespace

RoundaboutWalk FollowRoundabout(const CRoadGraphBase& graph, const JunctionReader& junctions,
                                std::span<const PathItem> items, int first_item) {
  using enum RoundaboutWalk::Outcome;
  const int first_line = items[first_item].line;
  const bool marks_rings = graph.Version() != graph_format::kTwoLevelVersion;
  if (marks_rings && !graph.IsRoundaboutLine(first_line)) return {kNoRoundabout};

  std::optional<int> exit_item;
  bool holds_destination = false;
  int line_count = 0;
  int length_m = 0;
  int corners = 0;
  int line = first_line;
  do {
    length_m += graph.LineLength(line);
    // The count also ends a walk that circles without coming back to `first_line`: the 65th line
    // is refused.
    if (graph.GetLineDirection(line) == Direction::kEither || ++line_count > kMaxRingLines) return {kNoRoundabout};
    if (length_m >= kMaxRingLengthM) return {kNoRoundabout};
    const std::optional<Junction> junction = junctions.JunctionAfter(line, RingDirection(graph, line));
    if (!junction) return {kUnreadableShape};
    if (junction->branches.empty()) return {kNoRoundabout};

    const JunctionBranch& ring = InnermostBranch(*junction, graph.GetDrivingSide());
    // The first turn-off is kept, but the walk goes on, since the ring must still close and may
    // hold the destination.
    if (!exit_item) exit_item = FindExitItem(*junction, ring, items, first_item);
    if (!marks_rings && std::abs(ring.angle) > kCornerAngle) ++corners;
    line = ring.line;
    if (line == items.front().line) holds_destination = true;
  } while (line != first_line);

  if (line_count < kMinRingLines || corners > kMaxCorners) return {kNoRoundabout};
  if (holds_destination) return {kHoldsDestination};
  if (!exit_item) return {kNoRoundabout};
  // With `first_item` 10 and `exit_item` 7, items 10, 9 and 8 are the ring lines driven, and those
  // that end where there is a way out are counted.
  return {kExit, *exit_item, CountExits(graph, items.subspan(*exit_item + 1, first_item - *exit_item))};
}

}  // namespace wendomarix
