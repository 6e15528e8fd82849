/*
 * Finds maps by folder name in the install folder and then in the map folders, and keeps the
 * current one's name in the settings record. The paths of its files are worked out anew at each
 * call from that name and the folder list in `Installation()`. Choosing a map may renew that list,
 * while listing the installed maps scans the media without storing what it finds.
 */
#include "foundation/settings/maps.h"

#include <algorithm>

#include "foundation/map_code_page.h"
#include "foundation/settings/folders.h"
#include "foundation/settings/ini_settings.h"
#include "foundation/settings/install_check.h"
#include "foundation/settings/settings_file.h"
#include "foundation/settings/settings_format.h"
#include "foundation/util/files.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

using settings_format::kMapName;
using settings_format::kMapNameUnits;

// A longer title file is read no further, so its title is cut there.
constexpr int kLongestTitleBytes = 512;

std::vector<Path> WithInstallFolder(std::vector<Path> map_folders) {
  map_folders.insert(map_folders.begin(), GetInstallFolder());
  return map_folders;
}

std::optional<Path> FindMap(TextView name) {
  // Before any map is chosen the name is empty, and joined to a root it would give the root
  // itself.
  if (!NamesSubfolder(name)) return std::nullopt;
  for (const Path& root : WithInstallFolder(Installation().map_folders)) {
    if (FolderExists(root / ToPath(name))) return root / ToPath(name);
  }
  return std::nullopt;
}

bool CanBeCurrentMap(TextView name) {
  if (!IsMapFolderName(name)) return false;
  // A card may have been put in since the program started.
  if (!FolderExists(GetInstallFolder() / ToPath(name))) Installation().map_folders = ReadMapFolders();
  // This searches the renewed list, which stays in `Installation()`, so `BuildMapPath` then finds
  // the map on the new card too.
  return FindMap(name).has_value();
}

std::optional<Path> FindFirstInMap(TextView pattern) {
  const Path folder = GetCurrentMapFolder();
  if (folder.empty()) return std::nullopt;
  const std::optional<std::vector<FileInfo>> matches = ListFolder(folder, pattern);
  if (!matches || matches->empty() || matches->front().is_folder) return std::nullopt;
  return folder / ToPath(matches->front().name);
}

}  // namespace

Text GetCurrentMapName() { return SettingsRecord().Utf16(kMapName, kMapNameUnits); }

std::optional<Path> SetCurrentMap(TextView name) {
  EnsureSettingsLoaded();
  CIniSettings settings;
  // Checked before the record is touched, so a refused name leaves the current map as it was.
  if (!CanBeCurrentMap(name)) return std::nullopt;
  ChangeSettingsRecord([=](ByteWriter& record) { record.At(kMapName).Utf16Field(name, kMapNameUnits); });
  settings.ReloadSettings();
  return GetInstallFolder() / kDaemonFileName;
}

Path BuildMapPath(const Path& file_name) {
  const std::optional<Path> folder = FindMap(GetCurrentMapName());
  if (!folder) return {};
  return file_name.empty() ? *folder : *folder / file_name;
}

std::optional<Path> FindPntFile() { return FindFirstInMap(u"*.PNT"); }

std::optional<Path> FindCutFile() { return FindFirstInMap(u"*.CUT"); }

std::vector<Path> ReadMapFolders() { return FindMapFolders(GetInstallFolder()); }

std::vector<InstalledMap> ListInstalledMaps(int maximum) {
  if (maximum <= 0) return {};
  // The current map takes its place before the scan and counts towards the maximum: with a maximum
  // of 1 it is the only entry. Its title stays empty if no root has it.
  std::vector<InstalledMap> maps = {{.name = GetCurrentMapName()}};
  bool met_current = false;
  for (const Path& root : WithInstallFolder(ReadMapFolders())) {
    for (const Text& name : ListMapsIn(root)) {
      const auto listed = std::ranges::find_if(maps, [&](const auto& map) { return EqualsNoCase(map.name, name); });
      // The first root that has a name gives its title. With "ITALY" current and in the install
      // folder, an "Italy" on a card equals the first entry but is already met, so neither branch
      // takes it. The scan goes on when the list is full, since the current map may still lie
      // ahead.
      if (listed == maps.begin() && !met_current) {
        met_current = true;
        listed->title = ReadMapTitle(root / ToPath(name));
      } else if (listed == maps.end() && std::ssize(maps) < maximum) {
        maps.push_back({name, ReadMapTitle(root / ToPath(name))});
      }
    }
  }
  // The first entry is there from the start, so `begin() + 1` is valid even when no other map was
  // found.
  std::ranges::sort(maps.begin() + 1, maps.end(), LessNoCase, &InstalledMap::name);
  return maps;
}

Text ReadMapTitle(const Path& map_folder) {
  std::optional<File> file = File::Open(map_folder / kMapTitleFileName, OpenMode::kRead);
  if (!file) return {};
  const Bytes title = file->Read(kLongestTitleBytes);
  return DecodeMapText(ByteView(title).CString(0));
}

}  // namespace wendomarix
