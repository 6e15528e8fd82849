#pragma once

#include "platform/gfx/surface.h"

namespace wendomarix {

/// A navigation arrow. It belongs to the program and not to a skin, so it is there before any package is loaded.
Surface DrawProgramIcon();

}  // namespace wendomarix
