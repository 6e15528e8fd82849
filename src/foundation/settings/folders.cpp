/*
 * Builds each path by appending a fixed name to its parent, up to the installation folder at the
 * root of them all. The functions join names without testing that the resulting folder exists.
 */
#include "foundation/settings/folders.h"

#include "foundation/settings/install_check.h"
#include "foundation/settings/settings_file.h"

namespace wendomarix {

Path GetInstallFolder() {
  // Must come first, because the folder stays empty until the installation check has passed.
  EnsureSettingsLoaded();
  return Installation().folder;
}

Path GetCommonFolder() { return GetInstallFolder() / kCommonFolderName; }

Path GetInterfaceFolder() { return GetCommonFolder() / kInterfaceFolderName; }

Path GetVisualRootFolder() { return GetInterfaceFolder() / kVisualRootName; }

Path GetVoiceRootFolder() { return GetInterfaceFolder() / kVoiceRootName; }

Path GetFavoritesFolder() { return GetCommonFolder() / kFavoritesFolderName; }

Path GetMprFolder() { return GetCommonFolder() / kMprFolderName; }

Path GetForLinksFolder() { return GetCommonFolder() / kForLinksFolderName; }

Path GetContactsFolder() { return GetCommonFolder() / kContactsFolderName; }

Path GetWindowsFolder() { return GetCommonFolder(); }

}  // namespace wendomarix
