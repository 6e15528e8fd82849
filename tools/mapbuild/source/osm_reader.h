#pragma once

#include <string>

#include "mapbuild/source/source_data.h"

namespace wendomarix::mapbuild {

/// Reads a .osm, .osm.gz or .osm.pbf file, in which nodes come before their ways and ways before their relations. A way
/// is cut where one of its nodes is missing. Throws `BuildError` when the file is missing, truncated or malformed.
SourceData ReadOsmFile(const std::string& path);

}  // namespace wendomarix::mapbuild
