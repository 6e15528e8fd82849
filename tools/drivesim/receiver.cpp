/*
 * Encodes simulated fixes as NMEA text, as binary SiRF frames, as decoded snapshots and as a track
 * of such snapshots. The satellites and the altitude are constant, so only time, place and
 * velocity differ from fix to fix. ToWeekTime serves both SiRF and the snapshots. In the two wire
 * formats the content is built first and then wrapped with its checksum by NmeaSentence or
 * SirfFrame.
 */
#include "drivesim/receiver.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "guidance/gps/frame_parser.h"
#include "guidance/gps/gps_time.h"
#include "guidance/gps/nmea_fields.h"
#include "guidance/gps/sirf_format.h"

namespace wendomarix::drivesim {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kAltitudeM = 120;
constexpr int kFourSatelliteMode = 4;
constexpr std::array<SatelliteInView, 8> kSky = {
    {{2, 44}, {5, 39}, {9, 47}, {12, 33}, {17, 41}, {23, 36}, {26, 45}, {30, 29}}};

struct WeekTime {
  int week;  ///< As the receiver counts it: modulo 1024.
  int milliseconds;
};

// The time must not lie before the first SiRF week, or the parts can turn negative. A time 1025
// weeks and 5 s after its start gives week 1 and 5000 ms.
WeekTime ToWeekTime(std::int64_t utc_ms) {
  constexpr std::int64_t kWeekMs = std::int64_t{kSecondsPerWeek} * 1000;
  constexpr int kWeeksPerEra = 1024;
  const std::int64_t since_ms = utc_ms - std::int64_t{kFirstSirfWeekUtcSeconds} * 1000;
  return {static_cast<int>(since_ms / kWeekMs % kWeeksPerEra), static_cast<int>(since_ms % kWeekMs)};
}

std::string NmeaAngle(double degrees, int digits, char positive, char negative) {
  constexpr std::int64_t kPartsPerMinute = 10'000;
  // Rounding comes before the split, so a value just below a full minute carries over instead of
  // printing as 60.0000. For 51.5 degrees north there are 30,900,000 parts or 3090 minutes,
  // printed as 5130.0000,N.
  const std::int64_t parts = std::llround(std::abs(degrees) * 60 * kPartsPerMinute);
  const std::int64_t minutes = parts / kPartsPerMinute;
  return fmt::format("{:0{}}{:02}.{:04},{}", minutes / 60, digits, minutes % 60, parts % kPartsPerMinute,
                     degrees < 0 ? negative : positive);
}

// Negative values come out in two's complement: -2 in two bytes is FF FE. Bits beyond `size` bytes
// are dropped.
void PutBigEndian(ByteWriter& out, std::int64_t value, int size) {
  for (int i = size - 1; i >= 0; --i) out.U8(static_cast<std::uint8_t>(value >> 8 * i));
}

Bytes NavigationMessage(const Fix& fix) {
  using namespace sirf_format;
  const double sin_lat = std::sin(fix.position.latitude * kRadiansPerDegree);
  const double cos_lat = std::cos(fix.position.latitude * kRadiansPerDegree);
  const double sin_lon = std::sin(fix.position.longitude * kRadiansPerDegree);
  const double cos_lon = std::cos(fix.position.longitude * kRadiansPerDegree);
  const double flattened = std::pow(kSemiMinorAxisM / kSemiMajorAxisM, 2);
  // The length of the local vertical from the ellipsoid's surface to the polar axis. The
  // coordinate along that axis needs it shortened by `flattened`, while the altitude is added
  // unshortened to all three.
  const double radius = kSemiMajorAxisM / std::sqrt(1 - (1 - flattened) * sin_lat * sin_lat);

  ByteWriter message(navigation::kSize);
  message.U8(navigation::kId).At(navigation::kPosition);
  for (const double metres : {(radius + kAltitudeM) * cos_lat * cos_lon, (radius + kAltitudeM) * cos_lat * sin_lon,
                              (radius * flattened + kAltitudeM) * sin_lat}) {
    PutBigEndian(message, std::llround(metres), 4);
  }
  message.At(navigation::kVelocity);
  // Turns the level velocity into Earth-centred axes, with no climb. On the equator at longitude
  // 0, east falls wholly on the second axis and north on the third.
  for (const double mps : {-fix.east_mps * sin_lon - fix.north_mps * sin_lat * cos_lon,
                           fix.east_mps * cos_lon - fix.north_mps * sin_lat * sin_lon, fix.north_mps * cos_lat}) {
    PutBigEndian(message, std::llround(mps * navigation::kVelocityUnitsPerMps), 2);
  }
  message.At(navigation::kMode).U8(kFourSatelliteMode);
  PutBigEndian(message.At(navigation::kWeek), ToWeekTime(fix.utc_ms).week, 2);
  // Sent in hundredths of a second: 12,345 ms becomes 1234.
  PutBigEndian(message.At(navigation::kTimeOfWeek), ToWeekTime(fix.utc_ms).milliseconds / 10, 4);
  message.At(navigation::kSatellites);
  for (const SatelliteInView& satellite : kSky) message.U8(satellite.number);
  return message.Take();
}

}  // namespace

std::string NmeaSentence(std::string_view body) { return fmt::format("${}*{:02X}\r\n", body, NmeaChecksum(body)); }

std::string ToNmea(const Fix& fix) {
  const DateTime utc = ToUtcDateTime(fix.utc_ms / 1000);
  const std::string time =
      fmt::format("{:02}{:02}{:02}.{:02}", utc.hour, utc.minute, utc.second, fix.utc_ms % 1000 / 10);
  const std::string place =
      NmeaAngle(fix.position.latitude, 2, 'N', 'S') + "," + NmeaAngle(fix.position.longitude, 3, 'E', 'W');

  std::string sentences =
      NmeaSentence(fmt::format("GPGGA,{},{},1,{:02},1.0,{:.1f},M,,M,,", time, place, kSky.size(), kAltitudeM));
  constexpr std::size_t kPerSentence = 4;
  for (std::size_t first = 0; first < kSky.size(); first += kPerSentence) {
    // The number of sentences is a whole division, so kSky must hold a multiple of four
    // satellites. Its eight make sentences 1 and 2 of 2.
    std::string body =
        fmt::format("GPGSV,{},{},{:02}", kSky.size() / kPerSentence, first / kPerSentence + 1, kSky.size());
    for (const SatelliteInView& satellite : std::span(kSky).subspan(first, kPerSentence))
      body += fmt::format(",{:02},,,{}", satellite.number, satellite.signal_level);
    sentences += NmeaSentence(body);
  }
  const double knots = std::hypot(fix.east_mps, fix.north_mps) / kMetresPerSecondPerKnot;
  // With east as the first argument the angle runs clockwise from north. Driving west gives -90,
  // and adding 360 before std::fmod makes it 270.
  const double course = std::fmod(std::atan2(fix.east_mps, fix.north_mps) / kRadiansPerDegree + 360, 360);
  return sentences + NmeaSentence(fmt::format("GPRMC,{},A,{},{:.2f},{:.1f},{:02}{:02}{:02},,", time, place, knots,
                                              course, utc.day, utc.month, utc.year % 100));
}

Bytes SirfFrame(ByteView payload) {
  using namespace sirf_format;
  ByteWriter frame;
  PutBigEndian(frame.U8(kStart1).U8(kStart2), payload.Size(), 2);
  // The checksum adds up the payload's bytes alone and keeps 15 bits. Bytes 2, 255 and 3 give 260,
  // sent as 01 04.
  PutBigEndian(frame.Raw(payload), std::accumulate(payload.Span().begin(), payload.Span().end(), 0) & kFifteenBits, 2);
  return frame.U8(kEnd1).U8(kEnd2).Take();
}

Bytes ToSirf(const Fix& fix) {
  using namespace sirf_format::tracker;
  ByteWriter levels(kSize);
  levels.U8(kId);
  for (std::size_t i = 0; i < kSky.size(); ++i)
    levels.At(kChannels + i * kChannelSize + kSignalLevel).U8(kSky[i].signal_level);
  return ByteWriter().Raw(SirfFrame(levels.View())).Raw(SirfFrame(NavigationMessage(fix))).Take();
}

GpsSnapshot ToSnapshot(const Fix& fix) {
  const WeekTime time = ToWeekTime(fix.utc_ms);
  GpsSnapshot snapshot{.position = fix.position,
                       .altitude_m = kAltitudeM,
                       .east_mps = fix.east_mps,
                       .north_mps = fix.north_mps,
                       .speed_mps = std::hypot(fix.east_mps, fix.north_mps),
                       .fix_mode = kFourSatelliteMode,
                       .date_or_week = time.week,
                       .time_value = static_cast<float>(time.milliseconds)};
  for (std::size_t i = 0; i < kSky.size(); ++i) {
    snapshot.satellite_numbers[i] = kSky[i].number;
    snapshot.signal_levels[i] = kSky[i].signal_level;
  }
  // Comes last, once the signal levels are in place.
  snapshot.CountSignals();
  return snapshot;
}

Bytes ToTrack(std::span<const Fix> fixes) {
  ByteWriter track;
  // Records follow one another in the order of the fixes, with no header or count.
  for (const Fix& fix : fixes) track.Raw(EncodeTrackRecord(ToSnapshot(fix)));
  return track.Take();
}

}  // namespace wendomarix::drivesim
