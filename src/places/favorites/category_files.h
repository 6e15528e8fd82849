#pragma once

#include <optional>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/os/path.h"

// A category of favourites is a record file and an icon file of the same name, in any letter case.

namespace wendomarix {

Path CategoryRecordsPath(TextView name);

/// The default category and then the others, as the folder lists them. Nothing when the default one has no file.
std::optional<std::vector<Text>> ListCategories();
/// The default category's when it has none of its own.
Surface LoadCategoryIcon(TextView name);

/// Those whose favourites the map shows.
std::vector<Text> ReadShownCategories();
bool WriteFavoritesIni(TextView current, const std::vector<Text>& shown);

void DeleteCategory(TextView name);

enum class CategoryChange { kDone, kNameTaken, kFailed };

/// Gives a category another name, or the same, and the icon in that file if there is one. The file is used up.
CategoryChange ChangeCategory(TextView name, TextView new_name, const Path& new_icon);

}  // namespace wendomarix
