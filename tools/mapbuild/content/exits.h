#pragma once

#include <string>
#include <vector>

#include "mapbuild/roads/link_network.h"
#include "mapbuild/source/projected_source.h"

namespace wendomarix::mapbuild {

/// The name of the slip road that leaves a motorway or trunk road at an exit. Guidance shows it after its word for an
/// exit and before the road ahead, as in "Exit 12 Vaduz: Landstrasse"; the map draws no label for it.
struct ExitName {
  int link = 0;      ///< The first link of the slip road.
  std::string name;  ///< UTF-8, never empty.
};

/// Names the slip roads that leave a motorway or trunk road from the `ref` and `name` of the
/// `highway=motorway_junction` node where they leave it, else from their own `destination:ref` and `destination`. A
/// slip road that branches off such a one takes its junction's number with its own destinations, else its name. Sorted
/// by link.
std::vector<ExitName> FindExits(const ProjectedSource& source, const LinkNetwork& network);

}  // namespace wendomarix::mapbuild
