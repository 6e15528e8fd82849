/*
 * Turns a travel time at the legal limits into texts for a more realistic arrival and duration.
 */
#include "app/session/travel_time.h"

#include <algorithm>

#include "platform/os/date_time.h"
#include "platform/os/format.h"

namespace wendomarix {

TravelTimeTexts DescribeTravelTime(double time_s) {
  constexpr int kHalfMinuteS = 30;
  // Assumes 70 percent of the legal speed: 420 s become 600 s. Negative times count as 0.
  std::int64_t seconds = static_cast<std::int64_t>(std::max(0.0, time_s)) * 10 / 7;
  // The texts cut off seconds, so this rounds up: 100 s become 130 s, shown as 2 minutes.
  if (seconds % 60 >= kHalfMinuteS) seconds += kHalfMinuteS;

  const DateTime arrival = ToLocalDateTime(UtcSecondsNow() + seconds);
  const std::int64_t hours = seconds / 3600;
  const Text days = hours >= 24 ? FormatText("{}d:", hours / 24) : Text();
  return {FormatText("{:02}:{:02}", arrival.hour, arrival.minute),
          FormatText("{}{:02}h:{:02}m", days, hours % 24, seconds / 60 % 60)};
}

}  // namespace wendomarix
