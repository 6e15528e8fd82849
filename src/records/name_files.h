#pragma once

#include <span>
#include <vector>

#include "platform/os/path.h"

// The small files that say which favourites category and which trip are current. Each is a row of UTF-16 texts, every
// one ended by a zero unit.

namespace wendomarix {

/// In the favourites folder: the current category, then every category that the map shows.
inline constexpr TextView kFavoritesIniName = u"FAVORITES.ini";
/// In the trips folder: the current trip.
inline constexpr TextView kTripsIniName = u"MPR.ini";

inline constexpr TextView kDefaultFavoritesCategory = u"MY FAVORITES";

/// Whether a category or a trip may have this name: it names a file, so it must not lead into another folder.
bool IsPlainName(TextView name);

/// The file with the places of the category or trip `name`.
Path RecordFilePath(const Path& folder, TextView name);
Path CategoryIconPath(const Path& folder, TextView name);

/// The complete texts of the file; none when it cannot be read.
std::vector<Text> ReadNameFile(const Path& path);
bool WriteNameFile(const Path& path, std::span<const Text> names);

/// Never empty.
Text GetCurrentFavoritesCategory();
/// Empty when no trip is current.
Text GetCurrentTripName();

}  // namespace wendomarix
