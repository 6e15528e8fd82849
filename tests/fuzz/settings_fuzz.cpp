// The settings file, Wendomarix.ini, read at the start of every run.

#include "foundation/settings/ini_settings.h"
#include "foundation/settings/maps.h"
#include "foundation/settings/settings_file.h"
#include "fuzz_input.h"
#include "platform/os/file.h"
#include "support/install_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  static const InstallTree installation;
  // The settings are shared by the whole process, so those of the previous input are closed before
  // the file is replaced and opened again.
  CloseIni();
  WriteWholeFile(installation / "Wendomarix.ini", ByteView(data, size));
  OpenIni();
  const CIniSettings settings;
  // The values are thrown away: asking for them is what makes the program interpret the text of
  // the file.
  settings.GetVehicleType(), settings.GetDistanceUnits(), settings.GetRouteType(), settings.GetMapScale();
  settings.GetMapPosition(), settings.GetMapFontSettings(), settings.GetGpsPort(), settings.GetGpsBaudRate();
  settings.GetGpsProtocol(), settings.GetVisualNotifications(), GetCurrentMapName();
  return 0;
}
