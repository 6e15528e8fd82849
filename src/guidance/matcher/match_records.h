#pragma once

#include <vector>

#include "mapdb/dots.h"
#include "records/route_records.h"

namespace wendomarix {

class RoadNetwork;
struct Route;

/// In dots a second; x to the east, y to the north.
struct Velocity {
  double x = 0;
  double y = 0;
};

/// One straight piece of a road.
struct AlgorSegment : DotSegment {
  int link = 0;
  int piece = 0;                           ///< From 0 at the link's first point.
  Direction allowed = Direction::kEither;  ///< `kForward`: only from its start to its end.
};

/// A piece near the fix.
struct AlgorCandidate : AlgorSegment {
  double score = 0;  ///< How well it fits, from 0 to 1; a piece of the route gets a little more.
  double length = 0;
  double heading_deviation = 0;
  double distance = 0;       ///< From the predicted position.
  bool in_area = false;      ///< It is rated for itself, and not only when reached from another piece.
  bool foot_inside = false;  ///< The predicted position lies beside it, not beyond an end.
  bool chosen = false;       ///< It belongs to the road decided on last, or is reached from that with a good score.
};

/// A piece that fitted the latest rated fix.
struct AlgorHistoryEntry : AlgorCandidate {
  Direction travel_direction = Direction::kForward;
};

struct AlgorFix {
  DotPoint position;
  Velocity velocity;
  float time_ms = 0;
  const Route* route = nullptr;        ///< Its roads are preferred.
  const RoadNetwork* graph = nullptr;  ///< Tells which roads join, where pieces that merely touch may not.
};

struct AlgorResult {
  struct Alternative {
    int edge = kNoLine;
    Direction direction = Direction::kForward;
    float score = 0;
  };

  int edge = kNoLine;  ///< The matched line. A fix that is skipped or rejected repeats the last one.
  int piece = 0;
  Direction direction = Direction::kEither;
  DotPoint point;
  float time_ms = 0;
  bool matched = false;         ///< False for a rejected fix.
  bool reacquiring = false;     ///< The vehicle has just turned away from its road.
  bool parallel_roads = false;  ///< Two roads side by side still compete.
  bool free_mode = false;
  bool anchored = false;
  int history_count = 0;
  int candidate_count = 0;
  std::vector<Alternative> alternatives;  ///< The best five links.
};

/// Half the side of the search box, and the limit of every plausible distance, in dots.
inline constexpr int kMatchRadius = 120;

/// All that the matcher carries from fix to fix, and that its stages share.
struct MatchState {
  AlgorFix fix;
  DotPoint predicted;  ///< By dead reckoning from the anchor.
  DotPoint anchor;
  bool anchored = false;  ///< The anchor lies on a matched road.

  std::vector<AlgorCandidate> candidates;
  std::vector<AlgorHistoryEntry> history;
  double remembered_heading = 0;  ///< From before the current re-acquisition.
  int keep_alive_count = 0;       ///< Fixes in a row on which nothing fitted and the chosen road was kept.
  int challenger_count = 0;       ///< Fixes in a row on which another road fitted better than the chosen one.

  bool reacquire = false;  ///< The road must be found anew.
  int reacquire_age = 0;   ///< 2, 3 and 4 on the three fixes that follow; else 0.

  int parallel_age = 0;  ///< Fixes since two roads began to run side by side; 0 when none do.
  DotPoint parallel_start;
  double across_track_offset = 0;  ///< How far left of the prediction the fix lay then.

  AlgorResult working;
  AlgorResult accepted;

  bool IsReacquiring() const { return reacquire || reacquire_age > 0; }
};

}  // namespace wendomarix
