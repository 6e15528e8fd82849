#pragma once

#include <array>
#include <cstdint>

#include "foundation/settings/ini_settings.h"
#include "platform/os/bytes.h"
#include "records/geo_point.h"

namespace wendomarix {

inline constexpr int kGpsChannels = 12;
/// Fix modes from this one up are good. It is also the mode of every NMEA fix.
inline constexpr int kGoodFixMode = 3;

/// All that the receiver says at one moment.
struct GpsSnapshot {
  GeoPoint position;
  double altitude_m = 0;
  double east_mps = 0;
  double north_mps = 0;
  double speed_mps = 0;
  int fix_mode = 0;  ///< 0 for no fix; a SiRF receiver gives its navigation mode, 1 to 6.
  int satellites_with_signal = 0;
  std::array<int, kGpsChannels> satellite_numbers{};  ///< 0 for an unused channel.
  int date_or_week = 0;                               ///< NMEA: the UTC date as ddmmyy. SiRF: the GPS week.
  /// NMEA: the UTC time as the digits hhmmss and three of milliseconds. SiRF: milliseconds into the week.
  float time_value = 0;
  std::array<bool, kGpsChannels> has_signal{};
  std::array<std::uint8_t, kGpsChannels> signal_levels{};
  GpsProtocol protocol = GpsProtocol::kSirf;  ///< Tells how to read the date and the time.

  bool operator==(const GpsSnapshot&) const = default;

  /// Sets the flags and their count from the levels.
  void CountSignals();
  /// Drops what no receiver measures, so that nothing further on has to check: an altitude off any scale, a speed that
  /// is negative or that no car drives, and the whole fix when a number of it cannot be real.
  void DropImpossibleReadings();
  void ClearFix();
};

/// A track file is a plain run of these records.
namespace track_format {
inline constexpr int kLongitude = 0;  // This and the next five are doubles.
inline constexpr int kLatitude = 8;
inline constexpr int kAltitude = 16;
inline constexpr int kVelocityEast = 24;
inline constexpr int kVelocityNorth = 32;
inline constexpr int kSpeed = 40;
inline constexpr int kFixMode = 48;
inline constexpr int kSatellitesWithSignal = 52;
inline constexpr int kSatelliteNumbers = 56;  ///< An int32 for each channel.
inline constexpr int kDateOrWeek = 104;
inline constexpr int kTimeValue = 108;     ///< A float.
inline constexpr int kSignalFlags = 112;   ///< A byte for each channel.
inline constexpr int kSignalLevels = 124;  ///< A byte for each channel.
inline constexpr int kProtocolTag = 136;   ///< Three letters; the rest of the record is reserved.
inline constexpr int kRecordSize = 152;
inline constexpr std::string_view kNmeaTag = "TXT";
inline constexpr std::string_view kSirfTag = "BNR";
}  // namespace track_format

Bytes EncodeTrackRecord(const GpsSnapshot& snapshot);
GpsSnapshot DecodeTrackRecord(ByteView record);

}  // namespace wendomarix
