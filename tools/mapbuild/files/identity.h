#pragma once

#include "mapbuild/map_builder.h"

namespace wendomarix::mapbuild {

/// The block that stands in the map, tab and POI files alike: a hash of the source and the options, by which the
/// program refuses a mix of files from different builds.
Bytes IdentityOf(const SourceData& source, const BuildOptions& options);

}  // namespace wendomarix::mapbuild
