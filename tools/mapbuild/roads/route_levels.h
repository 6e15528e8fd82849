#pragma once

#include "mapbuild/roads/link_network.h"

namespace wendomarix::mapbuild {

/// The levels that count for routing, below which a long route's middle never goes.
inline constexpr int kLastTopLevel = 2;  ///< The backbone's: what the middle of a long trip uses.
static_assert(kLastTopLevel < kLastMajorLevel);

/// Lifts the links that best routes use far from both of their ends, whatever the road's class: to the top levels
/// those of long trips, to the last major level those of trips across a district. The road hierarchy and the backbone
/// then keep the best routes. Then makes the top and the major levels strongly connected (`MendLevels`). Returns how
/// many links changed level.
int ChooseRouteLevels(LinkNetwork& network);

}  // namespace wendomarix::mapbuild
