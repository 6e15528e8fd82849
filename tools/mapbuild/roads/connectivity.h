#pragma once

#include "mapbuild/roads/link_network.h"

namespace wendomarix::mapbuild {

/// Leaves only the large strongly connected parts routable: a place that snapped to an island could not be reached.
/// Returns how many links were taken out of the graph.
int DropIslands(LinkNetwork& network);

/// Makes the major levels strongly connected within each part, because the middle of a long route uses no others.
/// Stray fragments are demoted and the minor links that connect the rest are promoted. Returns how many links changed.
int MendLevels(LinkNetwork& network);

}  // namespace wendomarix::mapbuild
