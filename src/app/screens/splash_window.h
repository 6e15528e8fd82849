#pragma once

#include "platform/gui/window.h"

namespace wendomarix {

/// Covers the main window while it loads.
class CSplashWnd : public Window {
 public:
  explicit CSplashWnd(Window& covered) { CreatePopup(&covered, covered.ScreenBounds(), {.border = true}); }

  /// Shows at once. At 0 it also draws the picture.
  void SetProgress(int percent);
};

}  // namespace wendomarix
