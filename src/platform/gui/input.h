#pragma once

#include "platform/gfx/geometry.h"

namespace wendomarix {

/// The hardware keys, and those that only text boxes use.
enum class Key { kUp, kDown, kLeft, kRight, kEnter, kEscape, kTab, kBackspace, kDelete, kHome, kEnd };

/// What a backend reports.
struct InputEvent {
  enum class Kind {
    kStylusDown,
    kStylusMove,
    kStylusUp,
    kKeyDown,
    kKeyUp,
    kCharacter,
    kCloseRequest,  ///< The desktop's close box.
    kQuit,          ///< The program must end without asking, as on a termination signal.
  };

  Kind kind = Kind::kQuit;
  Point point;  ///< On the screen.
  Key key = Key::kEnter;
  char16_t character = 0;
};

}  // namespace wendomarix
