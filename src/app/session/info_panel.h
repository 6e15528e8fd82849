#pragma once

#include "app/session/route_session.h"

namespace wendomarix {

/// The text of the status line: the road's name, taking turns with the readouts that the user has switched on.
class InfoPanel {
 public:
  /// For a vehicle that is matched to a road.
  Text UpdateInfoPanel(const RouteSession& session, const DriveReport& report, const CIniSettings& settings);
  /// Stops the turns, or lets them go on.
  void ToggleHold() { held_ = !held_; }

 private:
  enum Mode { kRoadName, kPosition, kSpeed, kTimeLeft, kDistanceLeft };

  void Rotate(const CIniSettings& settings);
  Text Readout(const RouteSession& session, const DriveReport& report) const;

  Mode mode_ = kRoadName;
  bool held_ = false;
  Tick last_rotation_ = TickCount();
};

}  // namespace wendomarix
