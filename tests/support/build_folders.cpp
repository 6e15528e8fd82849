/*
 * Gives two folders fixed at compile time and one read from the environment at each call.
 */
#include "support/build_folders.h"

#include <cstdlib>

namespace wendomarix {

Path SourceFolder() { return WENDOMARIX_SOURCE_DIR; }

Path BuildFolder() { return WENDOMARIX_BUILD_DIR; }

std::optional<Path> TestDataFolder() {
  const char* folder = std::getenv("WENDOMARIX_TEST_DATA");
  // A variable set to nothing counts as not set.
  if (!folder || !*folder) return std::nullopt;
  return folder;
}

}  // namespace wendomarix
