#pragma once

#include "guidance/gps/gps_snapshot.h"
#include "platform/os/date_time.h"

// A snapshot has its time in the receiver's own form; see `GpsSnapshot::date_or_week` and `time_value`.

namespace wendomarix {

inline constexpr int kSecondsPerWeek = 604'800;
/// Since 1970: the start of the GPS week that SiRF receivers count from, in August 1999.
inline constexpr std::uint32_t kFirstSirfWeekUtcSeconds = 935'279'987;

/// Milliseconds into the month (NMEA) or the week (SiRF), for comparing fixes; 0 for an invalid date.
float GetTimeKey(int date_or_week, float time_value, GpsProtocol protocol);
inline float GetTimeKey(const GpsSnapshot& snapshot) {
  return GetTimeKey(snapshot.date_or_week, snapshot.time_value, snapshot.protocol);
}

/// The local time. `seconds` is the time value divided by 1000. An invalid NMEA date or time gives the start of 2000.
DateTime GetGPSTime(int date_or_week, int seconds, GpsProtocol protocol);

/// Empty while the receiver knows no date.
Text FormatGpsTime(int date_or_week, int seconds, GpsProtocol protocol);
Text FormatGpsDate(int date_or_week, int seconds, GpsProtocol protocol);

}  // namespace wendomarix
