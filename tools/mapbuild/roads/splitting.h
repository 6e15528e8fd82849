#pragma once

#include <span>

#include "mapbuild/roads/link_network.h"
#include "mapbuild/source/source_data.h"

namespace wendomarix::mapbuild {

/// Cuts the source's roads at the nodes that they share. `dots` holds the position of each node. All drivable links
/// start out routable, and they share no peak with the others: a footpath makes no junction for a car.
LinkNetwork SplitAtJunctions(const SourceData& source, std::span<const DotPoint> dots);

/// Joins the links of one road where they meet without a junction.
void JoinLinks(LinkNetwork& network);

/// Cuts long links into equal pieces, and splits those that come back to their start.
void CutLongLinksAndLoops(LinkNetwork& network);

}  // namespace wendomarix::mapbuild
