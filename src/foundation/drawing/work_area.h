#pragma once

#include "platform/gfx/geometry.h"

namespace wendomarix {

class Window;

/// The window's client area. The first call, and the first after `RequestWorkAreaUpdate`, also notes the screen's work
/// area.
Rect GetClientAreaRect(const Window& window);
void RequestWorkAreaUpdate();

/// Of the work area that was last noted; 0 before that.
int GetWorkAreaWidth();
int GetWorkAreaHeight();

}  // namespace wendomarix
