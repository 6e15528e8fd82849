#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace wendomarix {

/// A desktop window of the configured screen size, enlarged by a whole factor; the mouse is the stylus. Throws
/// `StartupError` when there is no display or the size is malformed.
std::unique_ptr<Backend> OpenSdlBackend(TextView window_title);

}  // namespace wendomarix
