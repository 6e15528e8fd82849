#pragma once

#include "app/session/info_panel.h"
#include "app/session/route_session.h"
#include "app/session/voice_alerts.h"
#include "guidance/voice/voice_guidance.h"

namespace wendomarix {

/// What a guidance step has found, for the window to show or to act on.
struct StepOutcome {
  enum class Action { kNone, kArrive, kRecalculate };

  bool gps_changed = false;
  std::optional<Text> status_text;  ///< Only for a vehicle on a road.
  bool on_route = false;            ///< The session's progress is up to date.
  bool announced = false;
  Action action = Action::kNone;
};

/// The heartbeat of navigation: takes one fix, follows the vehicle along the route and speaks. It needs no window.
class GuidanceStep {
 public:
  explicit GuidanceStep(RouteSession& session) : session_(session) {}

  /// `looking_ahead`: the map shows the road ahead at its top, so the prompt's words may stay on it.
  StepOutcome Run(bool looking_ahead);
  /// For another map.
  void Reset();

  const Path& VoiceFolder() const { return voice_folder_; }
  void SetVoiceFolder(Path folder) { voice_folder_ = std::move(folder); }
  InfoPanel& Panel() { return panel_; }

 private:
  /// Whether something was announced.
  bool Prompt(double speed_mps, bool looking_ahead);
  bool HasStrayed() const;

  RouteSession& session_;
  CIniSettings settings_;
  Path voice_folder_;
  VoiceGuidance voice_;
  VoiceAlerts alerts_;
  InfoPanel panel_;
  GeoPoint last_on_route_;  ///< At first (0, 0), so that a car which has never been on the route is far from it.
  double speed_on_route_mps_ = 0;
};

}  // namespace wendomarix
