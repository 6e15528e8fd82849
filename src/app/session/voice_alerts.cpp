/*
 * Decides at each guidance step whether a spoken warning is due. The receiver's status selects
 * between a weak signal and a missing receiver, and the speed is compared with the one that the
 * line's length and time imply. Both paths end in a shared helper that holds a phrase back until
 * its own quiet time has passed.
 */
#include "app/session/voice_alerts.h"

#include <algorithm>

#include "guidance/voice/voice_guidance.h"

namespace wendomarix {
namespace {

constexpr Tick kGpsQuietMs = 30'000;
constexpr Tick kSpeedingQuietMs = 10'000;
constexpr double kToleratedSpeedFactor = 1.1;
constexpr int kToleratedSpeedingSteps = 5;
/// The rounded time of a shorter line says too little about its speed.
constexpr int kShortestRatedLineM = 81;

/// Whether the phrase was played.
bool PlayUnlessRecent(VoiceEvent event, const Path& voice_folder, Tick& last_played, Tick quiet_ms) {
  if (TicksSince(last_played) <= quiet_ms) return false;
  PlayEventPhrase(event, voice_folder);
  last_played = TickCount();
  return true;
}

/// 0 when it is not known.
int NominalSpeedMps(const RoadNetwork& graph, int line) {
  if (graph.LineLength(line) < kShortestRatedLineM) return 0;
  // A line of 500 m with a time of 300 tenths gives 5000 / 300 = 16 m/s. The lower bound of 1
  // prevents a division by zero.
  return graph.LineLength(line) * (graph.HasTenthsOfSeconds() ? 10 : 1) / std::max(1, graph.LineTime(line));
}

}  // namespace

void VoiceAlerts::PlayGpsAlerts(const GPSSensor& link, const CIniSettings& settings, const Path& voice_folder) {
  if (link.GetStatus() == GpsStatus::kFix) {
    receiver_lost_ = false;
  } else if (link.GetStatus() == GpsStatus::kNoFix) {
    // Once the receiver has been reported missing, a weak signal is not announced until there has
    // been a fix.
    if (!receiver_lost_ && settings.GetVoiceLowSignal())
      PlayUnlessRecent(VoiceEvent::kGpsSignalTooLow, voice_folder, last_low_signal_, kGpsQuietMs);
  } else if (link.GetRecorderMode() != RecorderMode::kPlaying && settings.GetVoiceNoGps()) {
    if (PlayUnlessRecent(VoiceEvent::kGpsNotFound, voice_folder, last_no_gps_, kGpsQuietMs)) receiver_lost_ = true;
  }
}

void VoiceAlerts::CheckSpeedLimit(const RoadNetwork& graph, int line, double speed_mps, const CIniSettings& settings,
                                  const Path& voice_folder) {
  const int limit_mps = NominalSpeedMps(graph, line);
  if (!settings.GetVoiceOverSpeedLimit() || limit_mps == 0 || speed_mps <= kToleratedSpeedFactor * limit_mps) return;
  // The first speeding step on a line sets 0, so the count passes 5 on the seventh. While the
  // quiet time lasts it goes on growing, and is reset only when the phrase is played.
  speeding_steps_ = line == speeding_line_ ? speeding_steps_ + 1 : 0;
  speeding_line_ = line;
  if (speeding_steps_ > kToleratedSpeedingSteps &&
      PlayUnlessRecent(VoiceEvent::kOverSpeedLimit, voice_folder, last_speeding_, kSpeedingQuietMs))
    speeding_steps_ = 0;
}

}  // namespace wendomarix
