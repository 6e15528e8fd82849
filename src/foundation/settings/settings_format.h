#pragma once

/// The settings file: one record without header or checksum. Fields are 32-bit integers unless noted.
namespace wendomarix::settings_format {

inline constexpr int kRecordSize = 648;

inline constexpr int kMapName = 0x000;  ///< UTF-16, filled up with zeros; a full field has no terminator.
inline constexpr int kMapNameUnits = 256;
inline constexpr int kVehicleType = 0x200;
inline constexpr int kDistanceUnits = 0x204;
inline constexpr int kDaySkin = 0x208;
inline constexpr int kAutoZoom = 0x20C;
inline constexpr int kHeadingUp = 0x210;
inline constexpr int kRouteType = 0x214;
inline constexpr int kMapScale = 0x218;
inline constexpr int kMapLongitude = 0x220;  ///< f64
inline constexpr int kMapLatitude = 0x228;   ///< f64
inline constexpr int kGpsPort = 0x230;       ///< Text, like the map name.
inline constexpr int kGpsPortUnits = 6;
inline constexpr int kGpsBaudRate = 0x23C;
inline constexpr int kGpsProtocol = 0x240;
inline constexpr int kVoiceOverSpeedLimit = 0x244;
inline constexpr int kVoiceRouteRecalc = 0x248;
inline constexpr int kVoiceLowSignal = 0x24C;
inline constexpr int kVoiceNoGps = 0x250;
inline constexpr int kVoiceStartNavigation = 0x254;
inline constexpr int kVisualNotifications = 0x258;
inline constexpr int kLargeMapFont = 0x25C;
inline constexpr int kLargeButtonsFont = 0x260;
inline constexpr int kShowLonLat = 0x264;
inline constexpr int kShowAltVelocity = 0x268;
inline constexpr int kShowEta = 0x26C;
inline constexpr int kShowReserved = 0x270;
inline constexpr int kShowDistance = 0x274;
inline constexpr int kMapFontDenominator = 0x278;
inline constexpr int kMapFontNumerator = 0x27C;
inline constexpr int kSavedSipState = 0x280;  ///< u8

}  // namespace wendomarix::settings_format
