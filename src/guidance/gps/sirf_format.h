#pragma once

#include <cstdint>

/// SiRF binary: A0 A2, the payload's length, the payload, its checksum, B0 B3. All numbers are big-endian.
namespace wendomarix::sirf_format {

inline constexpr std::uint8_t kStart1 = 0xA0;
inline constexpr std::uint8_t kStart2 = 0xA2;
inline constexpr std::uint8_t kEnd1 = 0xB0;
inline constexpr std::uint8_t kEnd2 = 0xB3;
/// Of the length and of the checksum, which is the sum of the payload's bytes.
inline constexpr int kFifteenBits = 0x7FFF;
inline constexpr int kLongestPayload = 1028;

/// Message 2: position and velocity, Earth-centred and Earth-fixed.
namespace navigation {
inline constexpr std::uint8_t kId = 2;
inline constexpr int kPosition = 1;   ///< X, Y, Z: int32 metres each.
inline constexpr int kVelocity = 13;  ///< X, Y, Z: int16 each.
inline constexpr double kVelocityUnitsPerMps = 8;
inline constexpr int kMode = 19;
inline constexpr int kModeMask = 7;
inline constexpr int kDeadReckoningMode = 7;
inline constexpr int kWeek = 22;
inline constexpr int kTimeOfWeek = 24;  ///< Hundredths of a second.
inline constexpr int kSatellites = 29;  ///< A number for each channel.
inline constexpr int kSize = 41;
}  // namespace navigation

/// Message 4: a record for each channel.
namespace tracker {
inline constexpr std::uint8_t kId = 4;
inline constexpr int kChannels = 8;
inline constexpr int kChannelSize = 15;
inline constexpr int kSignalLevel = 5;  ///< In a channel's record.
inline constexpr int kSize = 188;
}  // namespace tracker

/// The WGS-84 ellipsoid.
inline constexpr double kSemiMajorAxisM = 6378137.0;
inline constexpr double kSemiMinorAxisM = 6356752.314245;

}  // namespace wendomarix::sirf_format
