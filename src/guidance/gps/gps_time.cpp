/*
 * Turns the receiver's own date and time into a number for comparing fixes, or into local time and
 * text. NMEA packs decimal digits that must be split and checked, while SiRF counts weeks and
 * seconds that are added to a fixed start. The formatting functions go through `GetGPSTime`, so
 * both protocols share one path to local time.
 */
#include "guidance/gps/gps_time.h"

#include <algorithm>
#include <cmath>

#include "foundation/fatal_error.h"

namespace wendomarix {
namespace {

constexpr int kCentury = 2000;
constexpr int kFirstYear = 2001;
constexpr int kLastYear = 2050;
/// Another number by which callers may name SiRF.
constexpr auto kSirfSynonym = static_cast<GpsProtocol>(3);

// Takes pairs of decimal digits: 150824 gives day 15, month 8, year 2024, and 93005 gives
// 09:30:05, the lost leading zero doing no harm.
DateTime SplitNmeaTime(int ddmmyy, int hhmmss) {
  return {kCentury + ddmmyy % 100, ddmmyy / 100 % 100, ddmmyy / 10'000,
          hhmmss / 10'000,         hhmmss / 100 % 100, hhmmss % 100};
}

bool HasValidDate(const DateTime& time) {
  return time.year >= kFirstYear && time.year <= kLastYear && time.month >= 1 && time.month <= 12 && time.day >= 1 &&
         time.day <= 31;
}

}  // namespace

float GetTimeKey(int date_or_week, float time_value, GpsProtocol protocol) {
  if (protocol != GpsProtocol::kNmea) return time_value;
  // The last three digits are milliseconds: 93005248 splits into 93005 for the clock and a rest of
  // 248.
  const float whole_seconds = std::trunc(time_value / 1000);
  const DateTime time = SplitNmeaTime(date_or_week, static_cast<int>(whole_seconds));
  if (!HasValidDate(time)) return 0;
  // The digits jump at each full minute, so they are made into a steady count first: day 2 at
  // 01:00:05 is 90005 seconds into the month.
  const double seconds = (((time.day - 1) * 24.0 + time.hour) * 60 + time.minute) * 60 + time.second;
  return static_cast<float>(seconds * 1000 + (time_value - whole_seconds * 1000));
}

DateTime GetGPSTime(int date_or_week, int seconds, GpsProtocol protocol) {
  if (protocol == GpsProtocol::kSirf || protocol == kSirfSynonym) {
    // Week 1 and 10 seconds give 935279987 + 604800 + 10 = 935884797. The sum is unsigned, and the
    // `max` below lifts a result before the first week to its start.
    const std::uint32_t utc =
        static_cast<std::uint32_t>(date_or_week) * kSecondsPerWeek + kFirstSirfWeekUtcSeconds + seconds;
    return ToLocalDateTime(std::max(utc, kFirstSirfWeekUtcSeconds));
  }
  if (protocol != GpsProtocol::kNmea) FatalErrorExit(u"GetGPSTime:", u"Bad GPS Protocol");
  // Receivers do send second 60, minute 60 and hour 24, which carry over.
  const DateTime utc = SplitNmeaTime(date_or_week, seconds);
  if (!HasValidDate(utc) || utc.hour > 24 || utc.minute > 60 || utc.second > 60) return {.year = kCentury};
  return ToLocalDateTime(ToUtcSeconds(utc));
}

// Week 0 of SiRF counts as no date as well, since the test is the same for both protocols.
Text FormatGpsTime(int date_or_week, int seconds, GpsProtocol protocol) {
  return date_or_week == 0 ? Text() : FormatTime(GetGPSTime(date_or_week, seconds, protocol));
}

Text FormatGpsDate(int date_or_week, int seconds, GpsProtocol protocol) {
  return date_or_week == 0 ? Text() : FormatDate(GetGPSTime(date_or_week, seconds, protocol));
}

}  // namespace wendomarix
