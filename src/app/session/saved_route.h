#pragma once

#include "app/session/route_session.h"

// The active route outlives the program in "Path.DAT" of the current map's folder.

namespace wendomarix {

/// Without a route, or when it cannot be written whole, there is no file afterwards.
void SavePath(const RouteSession& session);

/// Restores the route, the vehicle and the trip, if the file is sound and its route still fits the map. Deletes the
/// file.
void LoadPath(RouteSession& session);

}  // namespace wendomarix
