/*
 * Turns a folder's entries into the names shown for collections, and decides which names a
 * category or trip may have.
 */
#include "places/common/collections.h"

#include "foundation/settings/folders.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"

namespace wendomarix {

std::vector<Text> CollectionNames(const std::vector<Text>& entries, std::size_t maximum) {
  constexpr TextView kEnding = u".DAT";
  std::vector<Text> names;
  for (const Text& entry : entries) {
    if (names.size() == maximum) break;
    if (entry.size() <= kEnding.size() || !entry.ends_with(kEnding)) continue;
    // HOME.DAT has 8 characters, so 8 - 4 - 1 = 3 letters after the first are put in lower case.
    names.push_back(entry.front() + ToLower(TextView(entry).substr(1, entry.size() - kEnding.size() - 1)));
  }
  return names;
}

bool IsDefaultCategory(TextView name) { return EqualsNoCase(name, kDefaultCategoryName); }

bool CategoryExists(TextView name) {
  return IsDefaultCategory(name) || IsFile(RecordFilePath(GetFavoritesFolder(), name));
}

bool IsValidCategoryName(TextView name) {
  // Past IsPlainName, "my favorites" is accepted but "My Favorites 2" is not.
  return IsPlainName(name) && (IsDefaultCategory(name) || !ContainsNoCase(name, kDefaultCategoryName));
}

bool IsValidTripName(TextView name) { return IsPlainName(name) && !ContainsNoCase(name, kUnlistedTripPart); }

}  // namespace wendomarix
