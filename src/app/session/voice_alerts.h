#pragma once

#include "guidance/gps/gps_sensor.h"
#include "route/graph/road_network.h"

namespace wendomarix {

/// The spoken warnings about the receiver and the speed. Each has a switch in the settings, and keeps quiet for a while
/// after the program's start and after it has spoken.
class VoiceAlerts {
 public:
  void PlayGpsAlerts(const GPSSensor& link, const CIniSettings& settings, const Path& voice_folder);
  /// For each step on which the vehicle is matched to that line.
  void CheckSpeedLimit(const RoadNetwork& graph, int line, double speed_mps, const CIniSettings& settings,
                       const Path& voice_folder);
  /// For another map.
  void ForgetSpeeding() { speeding_line_ = kNoLine; }

 private:
  bool receiver_lost_ = false;  ///< That has been said, and there has been no fix since.
  Tick last_no_gps_ = TickCount();
  Tick last_low_signal_ = TickCount();
  int speeding_line_ = kNoLine;
  int speeding_steps_ = 0;
  Tick last_speeding_ = TickCount();
};

}  // namespace wendomarix
