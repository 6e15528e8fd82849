#pragma once

#include <span>

#include "mapbuild/map_builder.h"
#include "platform/os/path.h"

namespace wendomarix::mapbuild {

/// Puts the files into a folder, which is made when it is missing, and removes those that the map does without. Other
/// files stay. Nothing is replaced until all is written, and a program that has the old files open keeps them whole.
/// Throws `BuildError`.
void WriteMapFolder(const Path& folder, std::span<const MapFile> files);

}  // namespace wendomarix::mapbuild
