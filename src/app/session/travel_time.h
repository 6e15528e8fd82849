#pragma once

#include "platform/os/text.h"

namespace wendomarix {

struct TravelTimeTexts {
  Text arrival;   ///< The local time, as "14:05".
  Text duration;  ///< As "00h:05m", or "1d:02h:05m".
};

/// `time_s` is the time at the legal limits, which nobody keeps up: the texts allow for that, and round to the minute.
TravelTimeTexts DescribeTravelTime(double time_s);

}  // namespace wendomarix
