/*
 * Turns the text and bytes of receiver frames into time, position, speed and signal levels.
 * `Decode` takes the NMEA or the SiRF path by the protocol, and both write into `decoded_`; the
 * caller gets a copy that has been through the plausibility checks. The NMEA path starts from an
 * empty snapshot on each call, while the SiRF path writes over the former one, so what it leaves
 * untouched stands. NMEA gives angles and a course as text. SiRF gives Earth-centred vectors,
 * which have to be converted to longitude, latitude, altitude and a velocity over the ground.
 */
#include "guidance/gps/fix_decoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "guidance/gps/nmea_fields.h"
#include "guidance/gps/sirf_format.h"

namespace wendomarix {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
/// A receiver's position farther than this from the ellipsoid is not on the Earth, or near it, and gives no fix.
/// Nearer, an altitude too high for a car only loses the altitude: see `GpsSnapshot::DropImpossibleReadings`.
constexpr double kFarthestFromSurfaceM = 100'000;
constexpr int kFirstInvalidSatellite = 32;
/// Both protocols give hundredths of a second, and the snapshot holds thousandths.
constexpr float kTimeScale = 10;

// In the order of the RMC sentence. The parser has already cut off the header, so the time is
// field 0.
enum RmcField {
  kTime,
  kStatus,
  kLatitude,
  kNorthOrSouth,
  kLongitude,
  kEastOrWest,
  kKnots,
  kCourse,
  kDate,
  kFieldCount
};

// Earth-centred axes: x points to longitude 0 on the equator, y to 90 degrees east, z to the north
// pole.
struct Vector3 {
  double x, y, z;
};

// The highest byte comes first: 01 02 gives 258. `size` may be 4 at most, or the upper bytes are
// shifted out.
std::uint32_t BigEndian(ByteView bytes, int offset, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | bytes.U8(offset + i);
  return value;
}

// The cast to `Integer` brings the sign back: FF FE read as 16 bits is -2, not 65534. `units` is
// how many raw steps make one metre or one metre per second.
template <typename Integer>
Vector3 ReadVector(ByteView bytes, int offset, double units) {
  constexpr int kSize = sizeof(Integer);
  const auto read = [&](int index) {
    return static_cast<Integer>(BigEndian(bytes, offset + index * kSize, kSize)) / units;
  };
  return {read(0), read(1), read(2)};
}

/// Bowring's closed formula, which is good to millimetres near the Earth's surface.
void SetFromEarthCentred(GpsSnapshot& fix, const Vector3& position, const Vector3& velocity) {
  constexpr double kA = sirf_format::kSemiMajorAxisM;
  constexpr double kB = sirf_format::kSemiMinorAxisM;
  constexpr double kFirstEccentricitySquared = (kA * kA - kB * kB) / (kA * kA);
  constexpr double kSecondEccentricitySquared = (kA * kA - kB * kB) / (kB * kB);

  const double from_axis = std::hypot(position.x, position.y);
  // On the Earth's axis there is no longitude, and the division below would be by zero.
  if (fix.fix_mode == 0 || from_axis == 0) return fix.ClearFix();
  // The arc cosine gives only 0 to 180 degrees, so the sign has to come from y: positive is east.
  const double longitude = std::acos(position.x / from_axis) * (position.y > 0 ? 1 : -1);
  const double theta = std::atan(position.z * kA / (from_axis * kB));
  const double latitude = std::atan((position.z + kSecondEccentricitySquared * kB * std::pow(std::sin(theta), 3)) /
                                    (from_axis - kFirstEccentricitySquared * kA * std::pow(std::cos(theta), 3)));
  const double sin_latitude = std::sin(latitude);
  const double normal_radius = kA / std::sqrt(1 - kFirstEccentricitySquared * sin_latitude * sin_latitude);

  // The height above the ellipsoid: the distance from the axis, divided by the cosine, is the
  // length along the normal, and the part of it down to the surface's own radius of curvature is
  // taken off.
  const double altitude_m = from_axis / std::cos(latitude) - normal_radius;
  // Written as a negated comparison so that an altitude that is not a number also clears the fix.
  if (!(std::abs(altitude_m) <= kFarthestFromSurfaceM)) return fix.ClearFix();
  fix.position = {longitude * kDegreesPerRadian, latitude * kDegreesPerRadian};
  fix.altitude_m = altitude_m;
  // The velocity is turned into the local north and east directions. At latitude 0 and longitude
  // 0, north is simply z and east is y.
  fix.north_mps = velocity.z * std::cos(latitude) -
                  sin_latitude * (velocity.y * std::sin(longitude) + velocity.x * std::cos(longitude));
  fix.east_mps = velocity.y * std::cos(longitude) - velocity.x * std::sin(longitude);
  fix.speed_mps = std::hypot(fix.east_mps, fix.north_mps);
}

/// Digits, with at most one point among them: an angle as ddmm.mmmm or dddmm.mmmm. An empty field is none.
bool IsNmeaAngle(std::string_view field) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  return !field.empty() && is_digit(field.front()) && std::ranges::count(field, '.') <= 1 &&
         std::ranges::all_of(field, [&](char c) { return is_digit(c) || c == '.'; });
}

/// A fix needs both angles, each with its hemisphere.
bool HasPosition(const std::vector<std::string_view>& fields) {
  // An empty hemisphere field fails by its size before `front` is called.
  const auto is_one_of = [](std::string_view field, std::string_view letters) {
    return field.size() == 1 && letters.find(field.front()) != std::string_view::npos;
  };
  return IsNmeaAngle(fields[kLatitude]) && is_one_of(fields[kNorthOrSouth], "NS") && IsNmeaAngle(fields[kLongitude]) &&
         is_one_of(fields[kEastOrWest], "EW");
}

// `negative` is the letter that turns the sign: W for a longitude, S for a latitude.
double SignedDegrees(std::string_view angle, std::string_view hemisphere, char negative) {
  return NmeaToDegrees(static_cast<float>(NmeaNumber(angle))) * (hemisphere.starts_with(negative) ? -1.0 : 1.0);
}

}  // namespace

GpsSnapshot FixDecoder::Decode(const ReceiverFrames& frames, GpsProtocol protocol) {
  if (protocol == GpsProtocol::kNmea) {
    DecodeNmea(frames);
  } else {
    DecodeSirf(frames);
  }
  // The checks work on a copy, so that `decoded_` keeps the receiver's own values for the next
  // call.
  GpsSnapshot snapshot = decoded_;
  snapshot.DropImpossibleReadings();
  snapshot.CountSignals();
  return snapshot;
}

void FixDecoder::DecodeNmea(const ReceiverFrames& frames) {
  // Nothing of an earlier fix survives here, so each early return below yields a snapshot without
  // a position.
  decoded_ = {.protocol = GpsProtocol::kNmea};
  // Satellites are filled in before the RMC checks, so that signals show even while there is no
  // fix.
  for (int channel = 0; channel < kGpsChannels; ++channel) {
    decoded_.satellite_numbers[channel] = frames.gsv_satellites[channel].number;
    decoded_.signal_levels[channel] = static_cast<std::uint8_t>(frames.gsv_satellites[channel].signal_level);
  }

  const std::vector<std::string_view> fields = SplitNmeaFields(frames.rmc_fields);
  const auto hundredths = static_cast<float>(NmeaNumber(fields[kTime]) * 100);
  // The fields must reach as far as the date. A time below one hundredth counts as no time.
  if (fields.size() < kFieldCount || std::trunc(hundredths) == 0) return;
  decoded_.time_value = hundredths * kTimeScale;
  decoded_.date_or_week = NmeaInteger(fields[kDate]);
  // Status A marks a valid fix. The time and date are already set, so a snapshot without a fix
  // still carries them.
  if (!fields[kStatus].starts_with('A') || !HasPosition(fields)) return;

  decoded_.fix_mode = kGoodFixMode;
  decoded_.altitude_m = frames.gga_altitude_m;
  // Longitude comes first in a position, though the sentence gives latitude first.
  decoded_.position = {SignedDegrees(fields[kLongitude], fields[kEastOrWest], 'W'),
                       SignedDegrees(fields[kLatitude], fields[kNorthOrSouth], 'S')};
  decoded_.speed_mps = NmeaNumber(fields[kKnots]) * kMetresPerSecondPerKnot;
  // The course runs clockwise from north, hence sine for east and cosine for north: at 90 degrees
  // all the speed goes east.
  const double course = NmeaNumber(fields[kCourse]) / kDegreesPerRadian;
  decoded_.east_mps = decoded_.speed_mps * std::sin(course);
  decoded_.north_mps = decoded_.speed_mps * std::cos(course);
}

void FixDecoder::DecodeSirf(const ReceiverFrames& frames) {
  using namespace sirf_format;
  // The view starts at the first channel's level, so that stepping by the channel size lands on
  // each following level.
  const ByteView levels = ByteView(frames.sirf_tracker).From(tracker::kChannels + tracker::kSignalLevel);
  for (int channel = 0; channel < kGpsChannels; ++channel)
    decoded_.signal_levels[channel] = levels.U8(channel * tracker::kChannelSize);

  const ByteView message = frames.sirf_navigation;
  const std::uint32_t hundredths = BigEndian(message, navigation::kTimeOfWeek, 4);
  // The signal levels are already new by now; everything else stays from the previous call.
  if (hundredths == 0) return;
  decoded_.time_value = static_cast<float>(hundredths) * kTimeScale;
  decoded_.date_or_week = static_cast<int>(BigEndian(message, navigation::kWeek, 2));
  for (int channel = 0; channel < kGpsChannels; ++channel) {
    const int number = message.U8(navigation::kSatellites + channel);
    decoded_.satellite_numbers[channel] = number < kFirstInvalidSatellite ? number : 0;
  }
  const int mode = message.U8(navigation::kMode) & navigation::kModeMask;
  // Dead reckoning counts as no fix. The mode has to be set before the conversion below, which
  // clears the fix when it is 0.
  decoded_.fix_mode = mode == navigation::kDeadReckoningMode ? 0 : mode;
  SetFromEarthCentred(decoded_, ReadVector<std::int32_t>(message, navigation::kPosition, 1),
                      ReadVector<std::int16_t>(message, navigation::kVelocity, navigation::kVelocityUnitsPerMps));
}

}  // namespace wendomarix
