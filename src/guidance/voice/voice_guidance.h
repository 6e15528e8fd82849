#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/settings/ini_settings.h"
#include "platform/os/path.h"
#include "route/maneuvers/maneuver_list.h"

namespace wendomarix {

/// The announcement distances at which a maneuver is spoken, nearest first.
inline constexpr std::array kAnnouncementDistances = {30, 200, 500, 3000};

/// Metres; or, for miles, a scale on which the announcements fall at 30, 200 and 500 yards and at 2 miles.
int ToAnnouncementDistance(double distance_m, DistanceUnits units);

/// Decides when the coming maneuver is announced, and what is said. Distances are announcement distances.
class VoiceGuidance {
 public:
  /// The one of `kAnnouncementDistances` whose window the vehicle has just entered, else 0. Windows widen with speed,
  /// and the two operations below use those of the latest call.
  int CheckAnnouncementTrigger(int maneuver_index, int distance, int speed_mps);

  /// Says nothing right at the destination, which has a phrase of its own.
  void AnnounceManeuver(const ManeuverList& list, int index, int distance, const Path& voice_folder,
                        DistanceUnits units) const;

  /// The files to play, with the next maneuver's if that follows at once. None when the phrase table lacks any part.
  std::vector<Path> BuildManeuverPhrase(const ManeuverList& list, int index, int distance, const Path& voice_folder,
                                        DistanceUnits units) const;

 private:
  bool IsInWindow(int distance, std::size_t window) const;

  int half_width_ = 0;
  int maneuver_index_ = -1;
  std::optional<std::size_t> spoken_window_;  ///< It stays silent until it is left, or another speaks.
};

enum class VoiceEvent {
  kGpsNotFound = 3,
  kGpsSignalTooLow = 4,
  kRouteRecalculation = 15,
  kOverSpeedLimit = 16,
  kReachedDestination = 17,
  kStartNavigation = 444,
};

/// Without a folder, that of the chosen voice is looked up.
void PlayEventPhrase(VoiceEvent event, const std::optional<Path>& voice_folder = std::nullopt);

}  // namespace wendomarix
