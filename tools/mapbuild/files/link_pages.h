#pragma once

#include <vector>

#include "mapbuild/files/names.h"
#include "mapbuild/files/page.h"
#include "mapbuild/roads/link_network.h"

namespace wendomarix::mapbuild {

/// Puts the links into the order in which the map file stores them. From then on, a link's index is its number in all
/// of the files. Routable links come first, sorted by level.
void NumberLinks(LinkNetwork& network);

/// A page for each level and road class of a network whose links are numbered.
std::vector<Page> MakeLinkPages(const LinkNetwork& network, NamePool& pool);

}  // namespace wendomarix::mapbuild
