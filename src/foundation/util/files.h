#pragma once

#include <optional>
#include <vector>

#include "platform/os/file.h"

namespace wendomarix {

/// True for a folder too.
bool FileExists(const Path& path);
bool FolderExists(const Path& path);

/// Reads UTF-16 units up to and including a zero unit. Nothing when the file ends first.
std::optional<Text> ReadWideString(File& file);
/// Writes the units and a zero unit.
bool WriteWideString(TextView text, File& file);

struct FolderListing {
  std::vector<Text> names;
  bool found_excluded = false;  ///< Whether the folder has an entry that was left out.
};

/// The sub-folders, but for the one of that name in any letter case.
FolderListing ListSubfolders(const Path& folder, TextView excluded_name);

/// The files and sub-folders, in upper case, but for those whose name then CONTAINS the text.
FolderListing ListFolderEntries(const Path& folder, TextView excluded_part);

}  // namespace wendomarix
