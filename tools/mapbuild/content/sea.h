#pragma once

#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

/// Closes the coastline against the map's limits. Empty for a map without a coast.
Polygon FindSea(const ProjectedSource& source);

}  // namespace wendomarix::mapbuild
