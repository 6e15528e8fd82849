/*
 * Checks that the program's files and at least one map are present, and keeps the folders found in
 * one process-wide object. Candidates for map folders come from removable media first and then
 * from a list file in the installation folder. Each must exist to be taken, and their order is
 * kept.
 */
#include "foundation/settings/install_check.h"

#include <algorithm>

#include "foundation/fatal_error.h"
#include "foundation/util/files.h"
#include "platform/os/environment.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMostMapFolders = 8;
constexpr std::string_view kMediaFolderName = "WendomarixApps";
constexpr std::string_view kStorageCardName = "Storage Card";

/// The lines that are not empty. The list is ASCII: other bytes widen as signed values and name no folder.
std::vector<Text> ReadListLines(const Path& list_file) {
  // Starts with one empty line so that there is always a last line to append to. A CR LF pair adds
  // an empty line between two others, which the erase below removes. A missing file gives no
  // lines.
  std::vector<Text> lines(1);
  for (const std::uint8_t byte : ReadWholeFile(list_file).value_or(Bytes())) {
    if (byte == '\r' || byte == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char16_t>(static_cast<std::int8_t>(byte));
    }
  }
  std::erase(lines, Text());
  return lines;
}

bool HoldsMap(const Path& folder) { return !ListMapsIn(folder).empty(); }

}  // namespace

InstallPaths& Installation() {
  static InstallPaths paths;
  return paths;
}

void CheckInstallation() {
  InstallPaths& paths = Installation();
  // A filled-in folder marks the check as done, which is why it is set last, after both tests.
  if (!paths.folder.empty()) return;

  const Path folder = InstallFolder();
  if (!IsFolder(folder / kCommonFolderName) || !IsFile(folder / kProgramFileName) ||
      !IsFile(folder / kDaemonFileName)) {
    FatalError(FatalCode::kNotInstalled, u"Your software is not correctly installed! Please reinstall the program",
               u"Error:");
  }
  paths.map_folders = FindMapFolders(folder);
  // Maps directly in the installation folder count too, though that folder is not added to the
  // list.
  if (std::ranges::none_of(paths.map_folders, HoldsMap) && !HoldsMap(folder)) {
    FatalError(FatalCode::kNoMapInstalled, u"At least one map has to be installed...", u"Error:");
  }
  paths.folder = folder;
}

std::vector<Path> FindMapFolders(const Path& media_root, const Path& name, const Path& list_file) {
  std::vector<Path> folders;
  const auto offer = [&folders](const Path& folder) {
    // Only existing folders use up one of the eight places.
    if (folders.size() < kMostMapFolders && FolderExists(folder)) folders.push_back(folder);
  };
  if (!media_root.empty()) {
    for (const Text& medium : ListSubfolders(media_root, {}).names) offer(media_root / ToPath(medium) / name);
    offer(media_root / kStorageCardName / name);
  }
  for (const Text& line : ReadListLines(list_file)) {
    // A relative line starts at the media root, never at the working directory.
    const Path folder = media_root / ToPath(line);
    // Without a media root a relative line stays relative and is dropped here. Folders already
    // found are not offered twice.
    if (folder.is_absolute() && std::ranges::count(folders, folder) == 0) offer(folder);
  }
  return folders;
}

std::vector<Path> FindMapFolders(const Path& install_folder) {
  return FindMapFolders(RemovableMediaFolder(), kMediaFolderName, install_folder / kMapFolderListName);
}

std::vector<Text> ListMapsIn(const Path& folder) { return ListSubfolders(folder, FromUtf8(kCommonFolderName)).names; }

// Accepts a single path component, so a joined name stays directly below its parent: "a/b" and
// ".." are refused.
bool NamesSubfolder(TextView name) {
  return !name.empty() && name != u"." && name != u".." && name.find(u'/') == TextView::npos;
}

bool IsMapFolderName(TextView name) { return NamesSubfolder(name) && !EqualsNoCase(name, FromUtf8(kCommonFolderName)); }

}  // namespace wendomarix
