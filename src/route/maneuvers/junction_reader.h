#pragma once

#include <optional>
#include <vector>

#include "route/graph/road_network.h"
#include "route/maneuvers/line_segment.h"

namespace wendomarix {

class MapList;

/// A line that can be driven away from a junction.
struct JunctionBranch {
  int line = kNoLine;
  Direction direction = Direction::kForward;
  LineSegment start_segment;
  double angle = 0;  ///< Radians from the direction of arrival, positive to the left.
};

/// A junction as a driver who arrives there sees it.
struct Junction {
  LineSegment arrival;
  std::vector<JunctionBranch> branches;  ///< The way back along a two-way line is one of them.
};

/// Measures junctions on the lines as the map draws them. Gives nothing where the map lacks a line's shape.
class JunctionReader {
 public:
  JunctionReader(const RoadNetwork& graph, const MapList& map) : graph_(graph), map_(map) {}

  std::optional<LineSegment> StartSegment(int line, Direction direction) const;
  std::optional<LineSegment> EndSegment(int line, Direction direction) const;

  /// The junction at the end of a line that is driven in this direction.
  std::optional<Junction> JunctionAfter(int line, Direction direction) const;

 private:
  const RoadNetwork& graph_;
  const MapList& map_;
};

}  // namespace wendomarix
