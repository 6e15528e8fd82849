#pragma once

#include <cstdint>

#include "platform/os/text.h"

namespace wendomarix {

struct DateTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;    ///< From 1.
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
};

/// Times are counted in seconds since 1970, UTC.
std::int64_t UtcSecondsNow();
/// Fields beyond their range carry over.
std::int64_t ToUtcSeconds(const DateTime& utc);
DateTime ToUtcDateTime(std::int64_t utc_seconds);
/// In the machine's time zone, with the daylight saving of that date.
DateTime ToLocalDateTime(std::int64_t utc_seconds);
inline DateTime LocalNow() { return ToLocalDateTime(UtcSecondsNow()); }

/// "2025-06-15" and "14:05:09".
Text FormatDate(const DateTime& time);
Text FormatTime(const DateTime& time);

}  // namespace wendomarix
