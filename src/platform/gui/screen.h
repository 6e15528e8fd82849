#pragma once

#include "platform/gfx/geometry.h"

// The screen around the windows. In a program without one, it has the configured size and nothing here has an effect.

namespace wendomarix {

class Surface;

inline constexpr int kTitleBarHeight = 26;
inline constexpr int kCommandBarHeight = 26;
inline constexpr int kInputPanelHeight = 80;
inline constexpr int kPanelToggleWidth = 26;

Size ScreenSize();
/// All below the title bar.
Rect WorkArea();
/// Between the title bar and the command bar: the bounds of a full-screen dialog while the input panel is down.
Rect ScreenClientArea();

/// Where the on-screen keyboard lies when it is up, also while it is down.
Rect InputPanelRect();
bool IsInputPanelUp();
/// A change calls the top modal dialog's `OnInputPanelChanged` before this returns.
void ShowInputPanel(bool up);

/// Drop the key presses, or the stylus presses, that were made but not yet handled.
void FlushKeys();
void FlushStylus();

/// Shows what has been drawn, without waiting for the program to become idle.
void PresentScreen();

/// What the desktop shows for the program's window.
void SetWindowIcon(const Surface& icon);
void InhibitScreenSaver(bool inhibit);

/// Shows that the program is busy for as long as it exists.
class WaitCursor {
 public:
  WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor();
};

}  // namespace wendomarix
