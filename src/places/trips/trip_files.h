#pragma once

#include <vector>

#include "platform/os/path.h"

// Each trip is a record file in the trips folder, which all maps share.

namespace wendomarix {

inline constexpr std::size_t kMaxListedTrips = 63;

/// In the order of the folder's listing.
std::vector<Text> ListTrips();
Path TripPath(TextView name);
void SaveCurrentTripName(const Text& name);

/// An existing trip is left as it is. False when there is no trip of that name afterwards.
bool CreateTrip(TextView name);

}  // namespace wendomarix
