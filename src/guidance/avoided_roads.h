#pragma once

#include "route/avoid/avoid_roads_manager.h"

namespace wendomarix {

/// The roads that the user avoids on the current map, which must be the one given. Lists that cannot be read are empty.
CAvoidRoadsManager LoadAvoidedRoads(const MapList& map);

}  // namespace wendomarix
