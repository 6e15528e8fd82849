#pragma once

#include <optional>

#include "platform/os/path.h"

namespace wendomarix {

/// The project's root.
Path SourceFolder();
/// The folder of the preset that built this test; the programs lie in its "bin".
Path BuildFolder();
/// Real maps, routes and receiver captures: WENDOMARIX_TEST_DATA. Tests that need them skip when it is not set.
std::optional<Path> TestDataFolder();

}  // namespace wendomarix
