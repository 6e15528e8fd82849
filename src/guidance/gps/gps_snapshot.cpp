/*
 * Cleans a snapshot of readings that cannot be real and turns it into a fixed-size track record
 * and back. The encoder and the decoder find each value by the same offsets in `track_format`, so
 * a change to one needs the same change in the other, and tracks already written depend on those
 * offsets. Decoding ends with the cleaning step, so a damaged record is held to the same limits as
 * a live reading that went through it.
 */
#include "guidance/gps/gps_snapshot.h"

#include <algorithm>
#include <cmath>

namespace wendomarix {
namespace {

/// Above the highest road, and below the lowest, by far: a receiver that gives more has lost its altitude.
constexpr double kHighestAltitudeM = 12'000;
/// About 290 km/h, which no car drives.
constexpr double kHighestSpeedMps = 80;

/// False also for NaN.
bool FitsInt(double value) { return std::abs(value) < 2'147'483'000.0; }

}  // namespace

void GpsSnapshot::CountSignals() {
  std::ranges::transform(signal_levels, has_signal.begin(), [](std::uint8_t level) { return level != 0; });
  satellites_with_signal = static_cast<int>(std::ranges::count(has_signal, true));
}

void GpsSnapshot::DropImpossibleReadings() {
  // The comparison is negated, not turned round, because NaN fails it and so becomes 0 too. A bad
  // altitude costs the altitude alone; the rest of the fix stays.
  if (!(std::abs(altitude_m) <= kHighestAltitudeM)) altitude_m = 0;
  // One bad number here discards the whole fix. The `FitsInt` tests keep these values within what
  // a cast to int can hold, as is done with the time value in gps_time.cpp.
  if (!(std::abs(position.longitude) <= 180 && std::abs(position.latitude) <= 90 && FitsInt(east_mps) &&
        FitsInt(north_mps) && FitsInt(speed_mps) && FitsInt(time_value))) {
    // `ClearFix` leaves the time alone, so time and date are reset here. A date of 0 then counts
    // as no date when it is formatted.
    ClearFix();
    time_value = 0;
    date_or_week = 0;
  }
  // A speed of 81 or of -1 zeroes the velocity parts as well, so that they agree with the speed,
  // while the position and the fix mode remain.
  if (!(speed_mps >= 0 && speed_mps <= kHighestSpeedMps)) speed_mps = east_mps = north_mps = 0;
}

// The satellites, their signals, the date, the time and the protocol are kept, since they can hold
// without a fix.
void GpsSnapshot::ClearFix() {
  fix_mode = 0;
  position = {};
  altitude_m = east_mps = north_mps = speed_mps = 0;
}

Bytes EncodeTrackRecord(const GpsSnapshot& snapshot) {
  using namespace track_format;
  ByteWriter record(kRecordSize);
  record.At(kLongitude).F64(snapshot.position.longitude).At(kLatitude).F64(snapshot.position.latitude);
  record.At(kAltitude).F64(snapshot.altitude_m).At(kSpeed).F64(snapshot.speed_mps);
  record.At(kVelocityEast).F64(snapshot.east_mps).At(kVelocityNorth).F64(snapshot.north_mps);
  record.At(kFixMode).I32(snapshot.fix_mode).At(kSatellitesWithSignal).I32(snapshot.satellites_with_signal);
  record.At(kDateOrWeek).I32(snapshot.date_or_week).At(kTimeValue).F32(snapshot.time_value);
  for (int channel = 0; channel < kGpsChannels; ++channel) {
    // Numbers take four bytes a channel, flags and levels one: channel 2 has its number at 56 + 8
    // = 64, its flag at 114 and its level at 126.
    record.At(kSatelliteNumbers + channel * sizeof(std::int32_t)).I32(snapshot.satellite_numbers[channel]);
    record.At(kSignalFlags + channel).U8(snapshot.has_signal[channel] ? 1 : 0);
    record.At(kSignalLevels + channel).U8(snapshot.signal_levels[channel]);
  }
  record.At(kProtocolTag).Chars(snapshot.protocol == GpsProtocol::kNmea ? kNmeaTag : kSirfTag);
  return record.Take();
}

GpsSnapshot DecodeTrackRecord(ByteView record) {
  using namespace track_format;
  // A record whose tag does not begin with the NMEA letters is read as SiRF, whatever the tag
  // holds.
  GpsSnapshot snapshot{
      .position = {record.F64(kLongitude), record.F64(kLatitude)},
      .altitude_m = record.F64(kAltitude),
      .east_mps = record.F64(kVelocityEast),
      .north_mps = record.F64(kVelocityNorth),
      .speed_mps = record.F64(kSpeed),
      .fix_mode = record.I32(kFixMode),
      .satellites_with_signal = record.I32(kSatellitesWithSignal),
      .date_or_week = record.I32(kDateOrWeek),
      .time_value = record.F32(kTimeValue),
      .protocol = record.From(kProtocolTag).Chars().starts_with(kNmeaTag) ? GpsProtocol::kNmea : GpsProtocol::kSirf};
  for (int channel = 0; channel < kGpsChannels; ++channel) {
    snapshot.satellite_numbers[channel] = record.I32(kSatelliteNumbers + channel * std::int64_t{sizeof(std::int32_t)});
    snapshot.has_signal[channel] = record.U8(kSignalFlags + channel) != 0;
    snapshot.signal_levels[channel] = record.U8(kSignalLevels + channel);
  }
  // Recorded from the receiver, the count is always that of the flags.
  snapshot.satellites_with_signal = static_cast<int>(std::ranges::count(snapshot.has_signal, true));
  snapshot.DropImpossibleReadings();
  return snapshot;
}

}  // namespace wendomarix
