#pragma once

#include "mapbuild/roads/link_network.h"

namespace wendomarix::mapbuild {

/// Gives each roundabout the form in which guidance can count its exits, and marks its links as a ring. One that cannot
/// have that form stays a one-way street with plain junctions. Returns the number of rings.
int ShapeRoundabouts(LinkNetwork& network, DrivingSide driving_side);

}  // namespace wendomarix::mapbuild
