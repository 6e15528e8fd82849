#pragma once

#include "platform/gui/dialog.h"

namespace wendomarix {

/// The base of the page, list and menu dialogs, which create all their controls in code.
class CJdDynDialog : public Dialog {
 public:
  /// Its blank title lets the program's name show in the title bar.
  explicit CJdDynDialog(Window* parent, DialogKind kind = DialogKind::kFullScreen) : Dialog(parent, kind) {
    SetTitle(u" ");
  }
};

}  // namespace wendomarix
