/*
 * Sets up an installation in a temporary folder and points the process at it through
 * WENDOMARIX_HOME. Interface data, settings and the map code page belong to the whole process, so
 * they are reset both before the tree is filled and when it goes. The loaded variant then reads
 * the interface data with the tree in place.
 */
#include "support/install_tree.h"

#include <stdexcept>

#include "foundation/interface/package.h"
#include "foundation/map_code_page.h"
#include "foundation/settings/install_layout.h"
#include "foundation/settings/settings_file.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "support/build_folders.h"

namespace wendomarix {
namespace {

void ForgetInstallation() {
  FreeInterfaceData();
  CloseIni();
  SetMapCodePage(kDefaultCodePage);
}

}  // namespace

InstallTree::InstallTree() : home_("WENDOMARIX_HOME", folder_.GetPath()), user_("USER", "") {
  ForgetInstallation();
  copy(BuildFolder() / "package" / kCommonFolderName, folder_ / kCommonFolderName,
       std::filesystem::copy_options::recursive);
  Write(kProgramFileName);
  Write(kDaemonFileName);
  create_directory(folder_ / kEmptyMapName);
}

// This body runs before the members are destroyed, so the settings are closed while the folder and
// the variables still exist.
InstallTree::~InstallTree() { ForgetInstallation(); }

Path InstallTree::VisualFolder(std::string_view language) const {
  return folder_ / kCommonFolderName / kInterfaceFolderName / kVisualRootName / language;
}

Path InstallTree::VoiceFolder(std::string_view language) const {
  return folder_ / kCommonFolderName / kInterfaceFolderName / kVoiceRootName / language;
}

void InstallTree::Write(const Path& path, std::string_view content) const {
  // An absolute `path` replaces the install folder instead of being added to it.
  const Path file = folder_ / path;
  if (!MakeFolder(file.parent_path()) || !WriteWholeFile(file, ByteView(content))) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

LoadedInstallTree::LoadedInstallTree() { LoadAllInterfaceData(); }

}  // namespace wendomarix
