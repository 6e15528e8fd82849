/*
 * Reads and writes the user's settings directly in one shared record, so accessor objects hold no
 * state and all see the same values. Getters load a field from the record and cast it; setters
 * hand a small edit to ChangeSettingsRecord. Most fields are 32-bit integers and go through the
 * two templates below, while coordinates, the port name and the input panel state have their own
 * layouts. Getter and setter of a setting must therefore agree on both position and width.
 */
#include "foundation/settings/ini_settings.h"

#include "foundation/settings/settings_file.h"
#include "foundation/settings/settings_format.h"

namespace wendomarix {
namespace {

using namespace settings_format;

// Casts without a range check, so an enum can come back with a value that has no name. Read as
// bool, any non-zero number is true.
template <typename Value>
Value Get(int field) {
  return static_cast<Value>(SettingsRecord().I32(field));
}

// Stores the numeric value in 32 bits, a bool as 0 or 1. Renumbering an enum would therefore
// change the meaning of settings already saved.
template <typename Value>
void Set(int field, Value value) {
  ChangeSettingsRecord([=](ByteWriter& record) { record.At(field).I32(static_cast<int>(value)); });
}

}  // namespace

void CIniSettings::SaveSettings() {
  // Accessors save when they are destroyed, so this must not load anything itself: an accessor
  // that was never used would otherwise set off the first access with its checks.
  if (AreSettingsLoaded()) SaveIni();
}

void CIniSettings::ReloadSettings() {
  // Loading comes first so that there is a record to save, and saving comes before the reading so
  // that the current values are not replaced by older ones from the file.
  EnsureSettingsLoaded();
  SaveIni();
  OpenIni();
}

void CIniSettings::ReportDamagedSettings() const {
  EnsureSettingsLoaded();
  ReportDamagedRecord();
}

VehicleType CIniSettings::GetVehicleType() const { return Get<VehicleType>(kVehicleType); }
void CIniSettings::SetVehicleType(VehicleType type) { Set(kVehicleType, type); }

DistanceUnits CIniSettings::GetDistanceUnits() const { return Get<DistanceUnits>(kDistanceUnits); }
void CIniSettings::SetDistanceUnits(DistanceUnits units) { Set(kDistanceUnits, units); }

RouteType CIniSettings::GetRouteType() const { return Get<RouteType>(kRouteType); }
void CIniSettings::SetRouteType(RouteType type) { Set(kRouteType, type); }

// The skin, zoom and heading flags are on only when exactly 1 is stored; a stored 2 reads as off.
bool CIniSettings::GetDaySkin() const { return Get<int>(kDaySkin) == 1; }
void CIniSettings::SetDaySkin(bool day) { Set(kDaySkin, day); }

bool CIniSettings::GetAutoZoom() const { return Get<int>(kAutoZoom) == 1; }
void CIniSettings::SetAutoZoom(bool on) { Set(kAutoZoom, on); }

bool CIniSettings::GetHeadingUp() const { return Get<int>(kHeadingUp) == 1; }
void CIniSettings::SetHeadingUp(bool heading_up) { Set(kHeadingUp, heading_up); }

int CIniSettings::GetMapScale() const { return Get<int>(kMapScale); }
void CIniSettings::SetMapScale(int zoom) { Set(kMapScale, zoom); }

SavedMapPosition CIniSettings::GetMapPosition() const {
  const ByteView record = SettingsRecord();
  return {record.F64(kMapLongitude), record.F64(kMapLatitude)};
}

void CIniSettings::SetMapPosition(SavedMapPosition centre) {
  // Both coordinates go into one change, so that no record is written with a new longitude beside
  // an old latitude.
  ChangeSettingsRecord([=](ByteWriter& record) {
    record.At(kMapLongitude).F64(centre.longitude);
    record.At(kMapLatitude).F64(centre.latitude);
  });
}

MapFontSettings CIniSettings::GetMapFontSettings() const {
  // The scale is kept as two integers, so a ratio such as 4/3 comes back exactly and not as a
  // rounded fraction.
  return {Get<bool>(kLargeMapFont), {Get<int>(kMapFontNumerator), Get<int>(kMapFontDenominator)}};
}

void CIniSettings::SetMapFontSettings(const MapFontSettings& font) {
  // The edit sets the flag and both halves of the ratio together, because a numerator paired with
  // an old denominator would be a different scale.
  ChangeSettingsRecord([&](ByteWriter& record) {
    record.At(kLargeMapFont).I32(font.large);
    record.At(kMapFontNumerator).I32(font.scale.numerator);
    record.At(kMapFontDenominator).I32(font.scale.denominator);
  });
}

// The port is a fixed field of UTF-16 units. Reader and writer share the same length, which keeps
// a long name from running into the next field.
Text CIniSettings::GetGpsPort() const { return SettingsRecord().Utf16(kGpsPort, kGpsPortUnits); }
void CIniSettings::SetGpsPort(TextView port) {
  ChangeSettingsRecord([=](ByteWriter& record) { record.At(kGpsPort).Utf16Field(port, kGpsPortUnits); });
}

int CIniSettings::GetGpsBaudRate() const { return Get<int>(kGpsBaudRate); }
void CIniSettings::SetGpsBaudRate(int baud_rate) { Set(kGpsBaudRate, baud_rate); }

GpsProtocol CIniSettings::GetGpsProtocol() const { return Get<GpsProtocol>(kGpsProtocol); }
void CIniSettings::SetGpsProtocol(GpsProtocol protocol) { Set(kGpsProtocol, protocol); }

// This flag and the voice and display flags below count any non-zero value as on, unlike the skin,
// zoom and heading flags.
bool CIniSettings::GetVoiceOverSpeedLimit() const { return Get<bool>(kVoiceOverSpeedLimit); }
void CIniSettings::SetVoiceOverSpeedLimit(bool on) { Set(kVoiceOverSpeedLimit, on); }

bool CIniSettings::GetVoiceRouteRecalc() const { return Get<bool>(kVoiceRouteRecalc); }
void CIniSettings::SetVoiceRouteRecalc(bool on) { Set(kVoiceRouteRecalc, on); }

bool CIniSettings::GetVoiceLowSignal() const { return Get<bool>(kVoiceLowSignal); }
void CIniSettings::SetVoiceLowSignal(bool on) { Set(kVoiceLowSignal, on); }

bool CIniSettings::GetVoiceNoGps() const { return Get<bool>(kVoiceNoGps); }
void CIniSettings::SetVoiceNoGps(bool on) { Set(kVoiceNoGps, on); }

bool CIniSettings::GetVoiceStartNavigation() const { return Get<bool>(kVoiceStartNavigation); }
void CIniSettings::SetVoiceStartNavigation(bool on) { Set(kVoiceStartNavigation, on); }

VisualNotifications CIniSettings::GetVisualNotifications() const {
  return Get<VisualNotifications>(kVisualNotifications);
}
void CIniSettings::SetVisualNotifications(VisualNotifications kind) { Set(kVisualNotifications, kind); }

bool CIniSettings::GetLargeButtonsFont() const { return Get<bool>(kLargeButtonsFont); }
void CIniSettings::SetLargeButtonsFont(bool large) { Set(kLargeButtonsFont, large); }

bool CIniSettings::GetShowLonLat() const { return Get<bool>(kShowLonLat); }
void CIniSettings::SetShowLonLat(bool show) { Set(kShowLonLat, show); }

bool CIniSettings::GetShowAltVelocity() const { return Get<bool>(kShowAltVelocity); }
void CIniSettings::SetShowAltVelocity(bool show) { Set(kShowAltVelocity, show); }

bool CIniSettings::GetShowEta() const { return Get<bool>(kShowEta); }
void CIniSettings::SetShowEta(bool show) { Set(kShowEta, show); }

bool CIniSettings::GetShowDistance() const { return Get<bool>(kShowDistance); }
void CIniSettings::SetShowDistance(bool show) { Set(kShowDistance, show); }

// This flag is a single byte. The 32-bit templates must not be used for it, since they would also
// read and overwrite the three bytes after it.
bool CIniSettings::GetSavedSipState() const { return SettingsRecord().U8(kSavedSipState) != 0; }
void CIniSettings::SetSavedSipState(bool up) {
  ChangeSettingsRecord([=](ByteWriter& record) { record.At(kSavedSipState).U8(up); });
}

}  // namespace wendomarix
