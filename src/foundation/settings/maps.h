#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

// The installed maps and the files of the current one. Like `CIniSettings`, each loads the settings first.

namespace wendomarix {

// The files of a map's folder.
inline constexpr std::string_view kMapFileName = "WCE_A.MAP";
inline constexpr std::string_view kTabFileName = "WCE_A.TAB";
inline constexpr std::string_view kGraphFileName = "WCE_A.DAT";
inline constexpr std::string_view kPoiFileName = "WCE_A.POI";
inline constexpr std::string_view kTollFileName = "WCE_A.TRL";
inline constexpr std::string_view kPreviousFileName = "PREVIOUS.DAT";
inline constexpr std::string_view kMapTitleFileName = "WCE.TXT";

/// The name of the current map's folder; empty before a map was ever chosen.
Text GetCurrentMapName();

/// Makes that map the current one and returns the program to start for coming up again on it. Nothing, and no change,
/// when there is no such map.
std::optional<Path> SetCurrentMap(TextView name);

/// That file in the current map's folder, or the folder itself for an empty name. A map in the install folder wins over
/// one in the map folders. This and all of the paths below are empty when the map is found nowhere.
Path BuildMapPath(const Path& file_name);
inline Path GetCurrentMapFolder() { return BuildMapPath({}); }
inline Path GetMapFilePath() { return BuildMapPath(kMapFileName); }
inline Path GetTabFilePath() { return BuildMapPath(kTabFileName); }
inline Path GetGraphFilePath() { return BuildMapPath(kGraphFileName); }
inline Path GetPoiFilePath() { return BuildMapPath(kPoiFileName); }
inline Path GetAvoidFilePath() { return BuildMapPath(kTollFileName); }
inline Path GetPreviousDatPath() { return BuildMapPath(kPreviousFileName); }

/// The current map's outline file and cut file.
std::optional<Path> FindPntFile();
std::optional<Path> FindCutFile();

/// The folders that hold maps now, besides the install folder.
std::vector<Path> ReadMapFolders();

struct InstalledMap {
  Text name;
  Text title;  ///< May be empty, and may have several lines.

  bool operator==(const InstalledMap&) const = default;
};

/// The current map first, whether it exists or not, and then the others by name.
std::vector<InstalledMap> ListInstalledMaps(int maximum);

/// Empty when the folder has no title file.
Text ReadMapTitle(const Path& map_folder);

}  // namespace wendomarix
