/*
 * Converts between seconds since 1970 and calendar fields through the C library, and prints the
 * fields as zero-padded text. Both conversions to fields share one helper, which is handed the
 * library function to use.
 */
#include "platform/os/date_time.h"

#include <ctime>

#include "platform/os/clock.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

constexpr int kTmFirstYear = 1900;

DateTime Split(std::int64_t utc_seconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
  const std::time_t time = utc_seconds;
  std::tm fields{};
  // A time that cannot be converted gives the default `DateTime`, 1970-01-01 00:00:00.
  if (!convert(&time, &fields)) return {};
  return {
      fields.tm_year + kTmFirstYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

}  // namespace

std::int64_t UtcSecondsNow() { return Clock::Current().UtcSeconds(); }

std::int64_t ToUtcSeconds(const DateTime& utc) {
  // `tm` counts months from 0 and years from 1900, so June 2025 goes in as 5 and 125.
  std::tm fields{.tm_sec = utc.second,
                 .tm_min = utc.minute,
                 .tm_hour = utc.hour,
                 .tm_mday = utc.day,
                 .tm_mon = utc.month - 1,
                 .tm_year = utc.year - kTmFirstYear};
  return timegm(&fields);
}

DateTime ToUtcDateTime(std::int64_t utc_seconds) { return Split(utc_seconds, gmtime_r); }

DateTime ToLocalDateTime(std::int64_t utc_seconds) {
  // `localtime_r` need not load the time zone setting by itself.
  tzset();
  return Split(utc_seconds, localtime_r);
}

Text FormatDate(const DateTime& time) { return FormatText("{:04}-{:02}-{:02}", time.year, time.month, time.day); }

Text FormatTime(const DateTime& time) { return FormatText("{:02}:{:02}:{:02}", time.hour, time.minute, time.second); }

}  // namespace wendomarix
