#pragma once

#include "platform/os/text.h"
#include "route/graph/counted_bit_set.h"
#include "route/graph/road_network.h"
#include "route/route.h"

namespace wendomarix {

class MapList;

/// The side of the road on which traffic keeps. It decides which way roundabouts turn and which fork is the plain one.
enum class DrivingSide { kRight, kLeft };

/// A road network that can be searched, with the lines that searches avoid.
class CRoadGraphBase : public RoadNetwork {
 public:
  CRoadGraphBase() = default;
  CRoadGraphBase(const CRoadGraphBase&) = delete;
  CRoadGraphBase& operator=(const CRoadGraphBase&) = delete;
  virtual ~CRoadGraphBase() = default;

  bool IsLoaded() const { return Version() != 0; }

  /// Searches this graph alone, over its road hierarchy if it has five levels. `map` may be null. The direction
  /// `kUnset` is read as `kEither`, which a one-way line does not allow: see `GetRouteLineDirection`.
  virtual RouteResult FindRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                const MapList* map);

  /// Searches a way back on to the old route, `length_budget_m` beyond the rejoin line, and keeps the rest of it.
  /// The caller answers a failure with `FindRoute`.
  virtual RouteResult Reroute(const RerouteRequest& request, const MapList* map);

  /// A blocked line is not closed, but 256 times dearer. Lines that the graph does not have are ignored.
  virtual void BlockLine(int line) { blocked_lines_.Add(line); }
  virtual void UnblockLine(int line) { blocked_lines_.Remove(line); }
  virtual void ClearBlockedLines() { blocked_lines_.Clear(); }
  bool IsBlocked(int line) const { return blocked_lines_.Contains(line); }
  int BlockedCount() const { return blocked_lines_.Count(); }

  /// What turning back along the same line adds to a quickest route's cost, in the unit of `LineTime`.
  int UTurnPenalty() const { return u_turn_penalty_; }

  /// Takes `MapList::GetGraphOption`, which overrules the driving side that the graph file names.
  void SetMapOption(int option) { driving_side_ = option == 1 ? DrivingSide::kRight : DrivingSide::kLeft; }
  DrivingSide GetDrivingSide() const { return driving_side_; }

  /// When on, failures are also shown in message boxes.
  void SetShowMessages(bool show) { show_messages_ = show; }
  void ShowError(TextView text, TextView caption) const;

 protected:
  /// Takes over a network, or an empty one, with no line blocked.
  void Attach(RoadNetwork network);
  void SetUTurnPenalty(int penalty) { u_turn_penalty_ = penalty; }

  /// Shows the message of a failed search, if it has one.
  RouteResult Reported(RouteResult result) const;

  /// Counts a reroute that leads back over the old route near the vehicle. A driver who keeps ignoring those wants
  /// another way.
  void CountReturnToOldRoute(const Route& route, const RerouteRequest& request);
  int RerouteCount() const { return reroute_count_; }
  RouteResult FailReroute();

 private:
  CBlockedLineSet blocked_lines_;
  int u_turn_penalty_ = 0;
  DrivingSide driving_side_ = DrivingSide::kRight;
  bool show_messages_ = false;
  int reroute_count_ = 0;
};

}  // namespace wendomarix
