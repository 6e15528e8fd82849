#include "foundation/settings/settings_file.h"

#include <optional>

#include "foundation/fatal_error.h"
#include "foundation/settings/ini_settings.h"
#include "foundation/settings/install_check.h"
#include "foundation/settings/settings_format.h"
#include "platform/os/file.h"

namespace wendomarix {
namespace {

using namespace settings_format;

constexpr int kDefaultMapScale = 1000;
constexpr TextView kDefaultGpsPort = u"COM1:";
constexpr int kDefaultBaudRate = 19200;

std::optional<File> settings_file;
ByteWriter record;

/// The map centre, the start phrase and the padding keep what a short file held.
void ApplyDefaults() {
  record.At(kMapName).Utf16Field({}, kMapNameUnits);
  record.At(kVehicleType).I32(static_cast<int>(VehicleType::kCar));
  record.At(kDistanceUnits).I32(static_cast<int>(DistanceUnits::kMiles));
  record.At(kRouteType).I32(static_cast<int>(RouteType::kQuickest));
  record.At(kMapScale).I32(kDefaultMapScale);
  record.At(kGpsPort).Utf16Field(kDefaultGpsPort, kGpsPortUnits);
  record.At(kGpsBaudRate).I32(kDefaultBaudRate);
  record.At(kGpsProtocol).I32(static_cast<int>(GpsProtocol::kSirf));
  for (const int field : {kVoiceOverSpeedLimit, kVoiceRouteRecalc, kVoiceLowSignal, kVoiceNoGps, kVisualNotifications,
                          kLargeMapFont, kLargeButtonsFont}) {
    record.At(field).I32(0);
  }
  for (const int field : {kDaySkin, kAutoZoom, kHeadingUp, kShowLonLat, kShowAltVelocity, kShowEta, kShowReserved,
                          kShowDistance, kMapFontDenominator, kMapFontNumerator}) {
    record.At(field).I32(1);
  }
  record.At(kSavedSipState).U8(1);
}

File OpenAndLock(const Path& path) {
  std::optional<File> file = File::Open(path, OpenMode::kOpenOrCreate);
  if (!file || !file->TryLock()) {
    FatalError(FatalCode::kSettingsNotOpened, u"Memory problem! May be program already launched...", u"OpenIni Error:");
  }
  return std::move(*file);
}

}  // namespace

void OpenIni() {
  if (!settings_file) {
    CheckInstallation();
    settings_file = OpenAndLock(Installation().folder / kSettingsFileName);
    record = ByteWriter(kRecordSize);
  }
  settings_file->Seek(0);
  const Bytes stored = settings_file->Read(kRecordSize);
  record.At(0).Raw(stored);
  if (stored.size() < kRecordSize) ApplyDefaults();
}

void SaveIni() {
  if (!settings_file || !settings_file->Seek(0) || !settings_file->Write(record.View())) {
    FatalError(FatalCode::kSettingsNotSaved, u"Ini data are not saved...", u"SaveIni Error:");
  }
}

void EnsureSettingsLoaded() {
  if (AreSettingsLoaded()) return;
  OpenIni();
  SaveIni();
}

bool AreSettingsLoaded() { return settings_file.has_value(); }

ByteView SettingsRecord() {
  EnsureSettingsLoaded();
  return record.View();
}

void ChangeSettingsRecord(const std::function<void(ByteWriter&)>& change) {
  EnsureSettingsLoaded();
  change(record);
  SaveIni();
}

void CloseIni() {
  settings_file.reset();
  Installation() = {};
}

}  // namespace wendomarix
