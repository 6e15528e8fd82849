#include "foundation/settings/settings_fields.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "foundation/settings/ini_settings.h"
#include "foundation/settings/install_check.h"
#include "foundation/settings/settings_format.h"
#include "platform/os/environment.h"

namespace wendomarix {
namespace {

using namespace settings_format;

constexpr int kDefaultMapScale = 1000;
constexpr TextView kDefaultGpsPort = u"COM1:";
constexpr int kDefaultBaudRate = 19'200;
constexpr double kLargestLongitude = 180;
constexpr double kLargestLatitude = 90;

/// Whether a new or short file gives the field its default, or leaves what the short read put there.
enum class InShortFile { kDefault, kKept };

/// A field, or fields that are written together, and what the program can have stored there.
struct FieldRule {
  int field = 0;
  int size = 0;  ///< Bytes, which are judged and reset as one.
  std::function<bool(ByteView value)> is_written;
  std::function<void(ByteWriter& out)> write_default;  ///< At the field.
  InShortFile in_short_file = InShortFile::kDefault;
};

template <typename Value>
FieldRule OneOf(int field, std::vector<Value> values, Value default_value,
                InShortFile in_short_file = InShortFile::kDefault) {
  return {field, sizeof(std::int32_t),
          [values = std::move(values)](ByteView value) {
            return std::ranges::find(values, static_cast<Value>(value.I32(0))) != values.end();
          },
          [default_value](ByteWriter& out) { out.I32(static_cast<int>(default_value)); }, in_short_file};
}

/// Setters of a truth value store 1 or 0.
FieldRule Flag(int field, int default_value, InShortFile in_short_file = InShortFile::kDefault) {
  return OneOf(field, {0, 1}, default_value, in_short_file);
}

FieldRule Between(int field, int smallest, int largest, int default_value) {
  return {field, sizeof(std::int32_t),
          [=](ByteView value) { return value.I32(0) >= smallest && value.I32(0) <= largest; },
          [=](ByteWriter& out) { out.I32(default_value); }};
}

/// A text that the program stores fills up the rest of its field with zeros.
FieldRule TextField(int field, int units, bool (*is_written)(TextView), TextView default_text) {
  return {field, units * static_cast<int>(sizeof(char16_t)),
          [=](ByteView value) {
            const Text text = value.Utf16(0, units);
            const Bytes stored = ByteWriter().Utf16Field(text, units).Take();
            return std::ranges::equal(stored, value.Span()) && is_written(text);
          },
          [=](ByteWriter& out) { out.Utf16Field(default_text, units); }};
}

/// Empty until a map is chosen. Map names are those of folders, which are UTF-8: a name that does not come back the
/// same from a path is none that a folder gave.
bool IsMapName(TextView name) { return name.empty() || (IsMapFolderName(name) && ToText(ToPath(name)) == name); }

bool IsPortName(TextView name) {
  for (int number = 1; number <= kLastPortNumber; ++number) {
    if (name == PortName(number)) return true;
  }
  return false;
}

/// A place on the Earth, or none.
bool IsSavedPosition(ByteView value) {
  const SavedMapPosition position{value.F64(0), value.F64(sizeof(double))};
  if (position == SavedMapPosition{SavedMapPosition::kNone, SavedMapPosition::kNone}) return true;
  return std::abs(position.longitude) <= kLargestLongitude && std::abs(position.latitude) <= kLargestLatitude;
}

/// The ratio of the interface package's entry for the chosen size, or 1 to 1 where that entry has none.
bool IsMapFontScale(ByteView value) { return value.I32(0) > 0 && value.I32(sizeof(std::int32_t)) > 0; }

const std::vector<FieldRule>& Rules() {
  using enum InShortFile;
  static_assert(kMapFontNumerator == kMapFontDenominator + sizeof(std::int32_t));
  static const std::vector<FieldRule> rules = {
      TextField(kMapName, kMapNameUnits, IsMapName, {}),
      OneOf(kVehicleType, {VehicleType::kPedestrian, VehicleType::kCar}, VehicleType::kCar),
      OneOf(kDistanceUnits, {DistanceUnits::kKilometres, DistanceUnits::kMiles}, DistanceUnits::kMiles),
      Flag(kDaySkin, 1),
      Flag(kAutoZoom, 1),
      Flag(kHeadingUp, 1),
      OneOf(kRouteType, {RouteType::kQuickest, RouteType::kShortest}, RouteType::kQuickest),
      Between(kMapScale, kSmallestZoom, kLargestZoom, kDefaultMapScale),
      {kMapLongitude, 2 * sizeof(double), IsSavedPosition,
       [](ByteWriter& out) { out.F64(SavedMapPosition::kNone).F64(SavedMapPosition::kNone); }, kKept},
      TextField(kGpsPort, kGpsPortUnits, IsPortName, kDefaultGpsPort),
      OneOf(kGpsBaudRate, {kGpsBaudRates.begin(), kGpsBaudRates.end()}, kDefaultBaudRate),
      OneOf(kGpsProtocol, {GpsProtocol::kSirf, GpsProtocol::kNmea}, GpsProtocol::kSirf),
      Flag(kVoiceOverSpeedLimit, 0),
      Flag(kVoiceRouteRecalc, 0),
      Flag(kVoiceLowSignal, 0),
      Flag(kVoiceNoGps, 0),
      Flag(kVoiceStartNavigation, 0, kKept),
      OneOf(kVisualNotifications, {VisualNotifications::kNone, VisualNotifications::kText, VisualNotifications::kSign},
            VisualNotifications::kNone),
      Flag(kLargeMapFont, 0),
      Flag(kLargeButtonsFont, 0),
      Flag(kShowLonLat, 1),
      Flag(kShowAltVelocity, 1),
      Flag(kShowEta, 1),
      {kShowReserved, sizeof(std::int32_t), [](ByteView) { return true; }, [](ByteWriter& out) { out.I32(1); }},
      Flag(kShowDistance, 1),
      {kMapFontDenominator, 2 * sizeof(std::int32_t), IsMapFontScale, [](ByteWriter& out) { out.I32(1).I32(1); }},
      {kSavedSipState, sizeof(std::uint8_t), [](ByteView value) { return value.U8(0) <= 1; },
       [](ByteWriter& out) { out.U8(1); }},
  };
  return rules;
}

}  // namespace

void ApplyShortFileDefaults(ByteWriter& record) {
  for (const FieldRule& rule : Rules()) {
    if (rule.in_short_file == InShortFile::kDefault) rule.write_default(record.At(rule.field));
  }
}

bool ResetUnwrittenFields(ByteWriter& record) {
  bool any_reset = false;
  for (const FieldRule& rule : Rules()) {
    if (rule.is_written(record.View().Sub(rule.field, rule.size))) continue;
    rule.write_default(record.At(rule.field));
    any_reset = true;
  }
  return any_reset;
}

}  // namespace wendomarix
