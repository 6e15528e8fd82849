#pragma once

#include <string>

#include "mapbuild/source/source_data.h"

namespace wendomarix::mapbuild {

/// Reads a .osm, .osm.gz or .osm.pbf file. A way is cut where one of its nodes is missing. Throws `BuildError`, which
/// says what is wrong in words, when the file is missing, truncated or malformed, or holds an object twice.
SourceData ReadOsmFile(const std::string& path);

}  // namespace wendomarix::mapbuild
