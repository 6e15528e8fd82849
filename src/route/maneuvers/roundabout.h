#pragma once

#include <span>

#include "records/route_records.h"

namespace wendomarix {

class CRoadGraphBase;
class JunctionReader;

struct RoundaboutWalk {
  enum class Outcome { kExit, kHoldsDestination, kNoRoundabout, kUnreadableShape };

  Outcome outcome = Outcome::kNoRoundabout;
  int exit_item = 0;    ///< With kExit: the item on which the route leaves the ring.
  int exit_number = 0;  ///< With kExit: 1 for the first way out.
};

/// Walks once round the ring that the line of `items[first_item]` may be part of, always taking the innermost branch.
RoundaboutWalk FollowRoundabout(const CRoadGraphBase& graph, const JunctionReader& junctions,
                                std::span<const PathItem> items, int first_item);

}  // namespace wendomarix
