#pragma once

namespace wendomarix {

class CAvoidRoadsManager;
struct NavigationRequest;

enum class RoadLocation { kFound, kBadCity, kStreetNotOnMap, kBadStreet, kNoRoad };

/// Makes a road of the store the request's destination, highlights it and centres the map on it.
RoadLocation LocateAvoidedRoad(const CAvoidRoadsManager& store, int road_id, NavigationRequest& request);

}  // namespace wendomarix
