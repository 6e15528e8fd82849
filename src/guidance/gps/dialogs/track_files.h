#pragma once

#include <optional>
#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

/// The tracks of a folder by name, but for the one being recorded. A file without one whole record is deleted; one
/// whose last record was cut short keeps its whole records, its old bytes are kept beside it, and the user is told.
std::vector<Text> ListTracks(const Path& folder, TextView being_recorded);

/// The first free name from the number after that of the last track. Nothing when all 10,000 are taken.
std::optional<Text> NameForNewTrack(const std::vector<Text>& tracks);

}  // namespace wendomarix
