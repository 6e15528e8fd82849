#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

/// What is known of a file or folder. For a symbolic link, the other fields describe what it points to.
struct FileInfo {
  Text name;  ///< As spelt on disk, without its folder.
  bool is_folder = false;
  bool is_link = false;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;  ///< Since 1970.
};

std::optional<FileInfo> GetFileInfo(const Path& path);
bool IsFile(const Path& path);
bool IsFolder(const Path& path);

/// "*" stands for any run of characters and "?" for one; case is ignored. "*.*" matches every name.
bool MatchesPattern(TextView name, TextView pattern);

/// The entries that match, sorted by name without regard to case; nothing when the folder cannot be read.
std::optional<std::vector<FileInfo>> ListFolder(const Path& folder, TextView pattern = u"*");

/// Also creates missing parents. True when the folder exists afterwards.
bool MakeFolder(const Path& path);
/// Of a symbolic link, only the link is removed.
bool RemoveFile(const Path& path);
bool RemoveEmptyFolder(const Path& path);

enum class IfExists { kFail, kReplace };
/// Changing only the letter case of a name is allowed.
bool RenameFile(const Path& from, const Path& to, IfExists if_exists);

}  // namespace wendomarix
