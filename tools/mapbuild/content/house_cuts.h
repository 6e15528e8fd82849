#pragma once

#include "mapbuild/roads/link_network.h"
#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

/// Splits the links along which no one range of numbers on each side can place the houses where they stand, such as
/// where the numbers jump or turn back, so that each part takes a range of its own. Gives the number of cuts.
int CutLinksForHouses(LinkNetwork& network, const ProjectedSource& source);

}  // namespace wendomarix::mapbuild
