/*
 * Finds and creates the record files behind trip names, and stores the current trip's name in the
 * same folder.
 */
#include "places/trips/trip_files.h"

#include "foundation/settings/folders.h"
#include "foundation/util/files.h"
#include "places/common/collections.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"

namespace wendomarix {

std::vector<Text> ListTrips() {
  return CollectionNames(ListFolderEntries(GetMprFolder(), kUnlistedTripPart).names, kMaxListedTrips);
}

Path TripPath(TextView name) { return RecordFilePath(GetMprFolder(), name); }

void SaveCurrentTripName(const Text& name) { WriteNameFile(GetMprFolder() / ToPath(kTripsIniName), {&name, 1}); }

// The opened file is only tested and then dropped, so a new trip starts out empty.
bool CreateTrip(TextView name) { return IsFile(TripPath(name)) || File::Open(TripPath(name), OpenMode::kCreateNew); }

}  // namespace wendomarix
