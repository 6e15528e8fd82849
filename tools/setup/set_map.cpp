// Chooses the map that the installation in WENDOMARIX_HOME starts on.

#include <fmt/core.h>

#include <string_view>

#include "foundation/settings/ini_settings.h"
#include "foundation/settings/maps.h"
#include "foundation/util/damaged_files.h"

// Exits with 0 when the map was set or nothing had to change, 1 when it could not be set and 2 for
// wrong arguments.
int main(int argc, char** argv) {
  using namespace wendomarix;
  const bool only_if_none = argc == 3 && argv[2] == std::string_view("--if-none");
  if (argc != 2 && !only_if_none) {
    fmt::print(stderr, "Usage: wendomarix-setmap NAME [--if-none]\n");
    return 2;
  }
  // Set before the settings are first used below, so that damage found there is reported.
  SetDamagedFileReport([](const Path& path, const Path& copy, UnreadFile) {
    fmt::print(stderr, "wendomarix-setmap: {} was damaged, and its old content is saved as {}\n", path.native(),
               copy.filename().native());
  });
  CIniSettings().ReportDamagedSettings();
  const Text name = FromUtf8(argv[1]);
  // Leaving early also keeps the saved position.
  if (GetCurrentMapName() == name || (only_if_none && !GetCurrentMapFolder().empty())) return 0;
  if (!SetCurrentMap(name)) {
    fmt::print(stderr, "wendomarix-setmap: there is no map \"{}\"\n", argv[1]);
    return 1;
  }
  // The saved position belongs to the map chosen before, so it is cleared.
  CIniSettings().SetMapPosition({SavedMapPosition::kNone, SavedMapPosition::kNone});
  return 0;
}
