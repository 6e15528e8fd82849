#pragma once

#include <filesystem>

#include "platform/os/text.h"

namespace wendomarix {

/// Every operation of the platform layer finds a path's files and folders without regard to letter case.
using Path = std::filesystem::path;

inline Path ToPath(TextView text) { return ToUtf8(text); }
inline Text ToText(const Path& path) { return FromUtf8(path.native()); }

/// The path as it is spelt on disk. An exact match wins, and names that do not exist stay as they are.
Path ResolvePath(const Path& path);

/// Whether both name the same place, which need not exist.
bool IsSamePath(const Path& a, const Path& b);

}  // namespace wendomarix
