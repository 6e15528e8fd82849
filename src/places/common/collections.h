#pragma once

#include <vector>

#include "platform/os/path.h"

// Categories of favourites and trips are both collections of places: record files that go by their file's name.

namespace wendomarix {

inline constexpr TextView kDefaultCategoryName = u"My Favorites";
inline constexpr TextView kDefaultTripName = u"My Trips";
/// A trip with this anywhere in its name is never listed.
inline constexpr TextView kUnlistedTripPart = u"NONE";

/// The record files among a folder's upper-case entries, under the names that are shown: HOME.DAT is "Home".
std::vector<Text> CollectionNames(const std::vector<Text>& entries, std::size_t maximum);

bool IsDefaultCategory(TextView name);
/// The default category does, with or without its file.
bool CategoryExists(TextView name);

/// Whether a collection of that name would lie in its folder, and be listed.
bool IsValidCategoryName(TextView name);
bool IsValidTripName(TextView name);

}  // namespace wendomarix
