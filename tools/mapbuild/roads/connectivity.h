#pragma once

#include "mapbuild/roads/link_network.h"

namespace wendomarix::mapbuild {

/// Leaves only the large strongly connected parts routable: a place that snapped to an island could not be reached.
/// Returns how many links were taken out of the graph.
int DropIslands(LinkNetwork& network);

/// Makes the levels down to `last_level` strongly connected within each part, because the middle of a long route uses
/// no others. Stray fragments are demoted by one level and the lower links that connect the rest are promoted. Returns
/// how many links changed.
int MendLevels(LinkNetwork& network, int last_level = kLastMajorLevel);

}  // namespace wendomarix::mapbuild
