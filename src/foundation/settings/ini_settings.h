#pragma once

#include <array>
#include <cstdint>

#include "platform/os/text.h"

namespace wendomarix {

// The values are those of the settings file. One that has no name here is handed on as it is.
enum class VehicleType { kPedestrian = 0, kCar = 1 };
enum class DistanceUnits { kKilometres = 0, kMiles = 1 };
enum class RouteType { kQuickest = 0, kShortest = 1 };
enum class GpsProtocol { kSirf = 1, kNmea = 2 };
enum class VisualNotifications { kNone = 0, kText = 1, kSign = 2 };

/// The speeds that the GPS page offers and that a receiver is searched at, slowest first.
inline constexpr std::array kGpsBaudRates = {2400, 4800, 9600, 14'400, 19'200, 38'400, 56'000, 57'600};

/// The zoom values that the map can be shown at, which the map scale holds. Larger values show more of the map.
inline constexpr std::uint32_t kSmallestZoom = 2;       ///< The first whole number above the lowest scale level.
inline constexpr std::uint32_t kLargestZoom = 688'127;  ///< The last whole number below the highest scale level.

/// The map's centre when the program last ended, in degrees.
struct SavedMapPosition {
  static constexpr double kNone = 360;  ///< In both fields when no centre was saved.

  double longitude = 0;
  double latitude = 0;

  bool operator==(const SavedMapPosition&) const = default;
};

/// Map labels are drawn at their style's height times this ratio.
struct MapFontScale {
  int numerator = 1;
  int denominator = 1;

  bool operator==(const MapFontScale&) const = default;
};

struct MapFontSettings {
  bool large = false;
  MapFontScale scale;

  bool operator==(const MapFontSettings&) const = default;
};

/// Access to the user's settings, which are one record for the whole process. The first access of the run checks the
/// installation and locks the settings file; either may end the program. Every setter writes the whole record, and so
/// does the end of an accessor's life, so none may have static lifetime. For the user-interface thread only.
class CIniSettings {
 public:
  CIniSettings() = default;
  CIniSettings(const CIniSettings&) = default;
  CIniSettings& operator=(const CIniSettings&) = default;
  ~CIniSettings() { SaveSettings(); }

  /// Does nothing before the first access.
  void SaveSettings();
  /// Saves the record and reads it again.
  void ReloadSettings();
  /// When the stored record held values that the program never writes, and they were reset, tells the user so, once.
  /// The main window calls it as soon as it can show a message.
  void ReportDamagedSettings() const;

  VehicleType GetVehicleType() const;
  void SetVehicleType(VehicleType type);
  DistanceUnits GetDistanceUnits() const;
  void SetDistanceUnits(DistanceUnits units);
  RouteType GetRouteType() const;
  void SetRouteType(RouteType type);

  bool GetDaySkin() const;
  void SetDaySkin(bool day);
  bool GetAutoZoom() const;
  void SetAutoZoom(bool on);
  bool GetHeadingUp() const;
  void SetHeadingUp(bool heading_up);
  int GetMapScale() const;
  void SetMapScale(int zoom);
  SavedMapPosition GetMapPosition() const;
  void SetMapPosition(SavedMapPosition centre);
  MapFontSettings GetMapFontSettings() const;
  void SetMapFontSettings(const MapFontSettings& font);

  /// Like "COM1:". At most six characters are kept.
  Text GetGpsPort() const;
  void SetGpsPort(TextView port);
  int GetGpsBaudRate() const;
  void SetGpsBaudRate(int baud_rate);
  GpsProtocol GetGpsProtocol() const;
  void SetGpsProtocol(GpsProtocol protocol);

  bool GetVoiceOverSpeedLimit() const;
  void SetVoiceOverSpeedLimit(bool on);
  bool GetVoiceRouteRecalc() const;
  void SetVoiceRouteRecalc(bool on);
  bool GetVoiceLowSignal() const;
  void SetVoiceLowSignal(bool on);
  bool GetVoiceNoGps() const;
  void SetVoiceNoGps(bool on);
  bool GetVoiceStartNavigation() const;
  void SetVoiceStartNavigation(bool on);
  VisualNotifications GetVisualNotifications() const;
  void SetVisualNotifications(VisualNotifications kind);

  bool GetLargeButtonsFont() const;
  void SetLargeButtonsFont(bool large);
  bool GetShowLonLat() const;
  void SetShowLonLat(bool show);
  bool GetShowAltVelocity() const;
  void SetShowAltVelocity(bool show);
  bool GetShowEta() const;
  void SetShowEta(bool show);
  bool GetShowDistance() const;
  void SetShowDistance(bool show);

  /// Whether the input panel was up when the address or contacts search last closed.
  bool GetSavedSipState() const;
  void SetSavedSipState(bool up);
};

}  // namespace wendomarix
