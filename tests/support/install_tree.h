#pragma once

#include <string_view>

#include "support/scratch.h"

namespace wendomarix {

/// A temporary installation, which is the process's own for as long as it exists: a copy of the built package, the two
/// programs as empty files and one empty map folder. It sees none of the machine's removable media. Nothing is loaded,
/// and whatever the test loads from it is forgotten at its end.
class InstallTree {
 public:
  static constexpr std::string_view kEmptyMapName = "Empty";

  InstallTree();
  ~InstallTree();

  const Path& GetPath() const { return folder_.GetPath(); }
  Path operator/(const Path& name) const { return folder_ / name; }

  Path VisualFolder(std::string_view language = "ALL") const;
  Path VoiceFolder(std::string_view language = "ALL") const;

  /// Creates or replaces a file, and any folders on the way to it. A relative path starts in the install folder.
  void Write(const Path& path, std::string_view content = {}) const;

 private:
  TempFolder folder_;
  ScopedVariable home_;
  ScopedVariable user_;
};

/// An installation whose texts, skin, fonts and phrases are loaded: what a screen needs.
class LoadedInstallTree : public InstallTree {
 public:
  LoadedInstallTree();
};

}  // namespace wendomarix
