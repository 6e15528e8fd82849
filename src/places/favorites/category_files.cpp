/*
 * Keeps the categories of favourites as files in one folder: a record file and an icon file, plus
 * one ini file that names the current category and the shown ones. The default category goes by
 * one name on screen and by another on disk, and CategoryRecordsPath translates between them.
 * Letter case does not tell two names apart.
 */
#include "places/favorites/category_files.h"

#include "foundation/drawing/bitmaps.h"
#include "foundation/settings/folders.h"
#include "foundation/util/files.h"
#include "places/common/collections.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMaxOwnCategories = 62;
constexpr Size kIconSize{16, 16};

Path IconPath(TextView name) { return CategoryIconPath(GetFavoritesFolder(), name); }
Path IniPath() { return GetFavoritesFolder() / ToPath(kFavoritesIniName); }

CategoryChange RenameCategory(TextView name, TextView new_name) {
  // A change from "Home" to "HOME" ends here as done, with the files keeping their old spelling.
  if (EqualsNoCase(name, new_name)) return CategoryChange::kDone;
  if (CategoryExists(new_name)) return CategoryChange::kNameTaken;
  // The records move first, so a failure here leaves both files under the old name.
  if (!RenameFile(CategoryRecordsPath(name), CategoryRecordsPath(new_name), IfExists::kFail))
    return CategoryChange::kFailed;
  // The category keeps this icon should there be no room to save its new one.
  RenameFile(IconPath(name), IconPath(new_name), IfExists::kReplace);
  return CategoryChange::kDone;
}

}  // namespace

Path CategoryRecordsPath(TextView name) {
  return RecordFilePath(GetFavoritesFolder(), IsDefaultCategory(name) ? kDefaultFavoritesCategory : name);
}

std::optional<std::vector<Text>> ListCategories() {
  const FolderListing listing = ListFolderEntries(GetFavoritesFolder(), kDefaultFavoritesCategory);
  if (!listing.found_excluded) return std::nullopt;
  std::vector<Text> names = CollectionNames(listing.names, kMaxOwnCategories);
  names.emplace(names.begin(), kDefaultCategoryName);
  return names;
}

Surface LoadCategoryIcon(TextView name) {
  std::optional<Surface> icon = LoadBmpFile(IconPath(name), kIconSize);
  if (!icon) icon = LoadBmpFile(IconPath(kDefaultFavoritesCategory), kIconSize);
  return icon.value_or(Surface());
}

std::vector<Text> ReadShownCategories() {
  std::vector<Text> names = ReadNameFile(IniPath());
  // WriteFavoritesIni puts the current category first, so that entry is dropped: Work, Home, Work
  // gives Home, Work.
  if (!names.empty()) names.erase(names.begin());
  return names;
}

bool WriteFavoritesIni(TextView current, const std::vector<Text>& shown) {
  std::vector<Text> names = shown;
  names.emplace(names.begin(), current);
  return WriteNameFile(IniPath(), names);
}

void DeleteCategory(TextView name) {
  RemoveFile(IconPath(name));
  RemoveFile(CategoryRecordsPath(name));
}

CategoryChange ChangeCategory(TextView name, TextView new_name, const Path& new_icon) {
  const CategoryChange change = RenameCategory(name, new_name);
  // However the change ends, the new icon is moved or else removed, so that none is left for a
  // later edit to pick up.
  if (change != CategoryChange::kDone || !RenameFile(new_icon, IconPath(new_name), IfExists::kReplace))
    RemoveFile(new_icon);
  return change;
}

}  // namespace wendomarix
