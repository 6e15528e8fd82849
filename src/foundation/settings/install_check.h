#pragma once

#include <vector>

#include "foundation/settings/install_layout.h"
#include "platform/os/path.h"

// What the process knows of its installation. Nothing here loads the settings, because loading them begins here.

namespace wendomarix {

struct InstallPaths {
  Path folder;                    ///< Empty until the install check has passed.
  std::vector<Path> map_folders;  ///< Where maps lie besides the install folder.
  Text voice_language;
  Text visual_language;
  bool told_of_silent_mode = false;
};

InstallPaths& Installation();

/// Fills `Installation()`, or ends the program when its files or a map are missing. Does nothing the second time.
void CheckInstallation();

/// At most eight existing folders: the one called `name` on each card or drive under `media_root`, then those that
/// the list file names, one a line. An empty root stands for no media.
std::vector<Path> FindMapFolders(const Path& media_root, const Path& name, const Path& list_file);

/// The same with this machine's media and the list in that install folder.
std::vector<Path> FindMapFolders(const Path& install_folder);

/// The sub-folders that count as maps.
std::vector<Text> ListMapsIn(const Path& folder);

/// Whether the name, joined to a folder, gives one of its sub-folders, and not that folder itself or one outside it.
bool NamesSubfolder(TextView name);
/// Whether a map's folder may have that name: a sub-folder's, other than the common folder's.
bool IsMapFolderName(TextView name);

}  // namespace wendomarix
