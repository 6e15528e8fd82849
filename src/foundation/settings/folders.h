#pragma once

#include "platform/os/path.h"

// The fixed folders of the installation. Like `CIniSettings`, each loads the settings first.

namespace wendomarix {

Path GetInstallFolder();
Path GetCommonFolder();
Path GetInterfaceFolder();
Path GetVisualRootFolder();
Path GetVoiceRootFolder();
Path GetFavoritesFolder();
/// Of the trip files.
Path GetMprFolder();
/// Of the avoided-roads files.
Path GetForLinksFolder();
Path GetContactsFolder();
/// Of the help page. Linux has no system folder for such things, so it is the common folder.
Path GetWindowsFolder();

}  // namespace wendomarix
