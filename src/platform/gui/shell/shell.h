#pragma once

#include <array>

#include "platform/gui/shell/bottom_bar.h"
#include "platform/gui/shell/keyboard.h"
#include "platform/gui/shell/title_bar.h"

namespace wendomarix {

/// What surrounds every dialog: the title bar, the command bar and the input panel.
class Shell {
 public:
  explicit Shell(const WindowStack& stack) : stack_(stack), title_bar_(stack), bottom_bar_(stack) {}

  void Create();
  std::array<Window*, 3> Windows() { return {&title_bar_, &bottom_bar_, &keyboard_}; }
  /// A dialog has come or gone, or has changed its title or its buttons.
  void Refresh();

  bool IsPanelUp() const { return keyboard_.IsVisible(); }
  void ShowPanel(bool up);
  /// Tells the top dialog of the panel's state, unless it knows it.
  void AnnouncePanel();

 private:
  const WindowStack& stack_;
  TitleBar title_bar_;
  BottomBar bottom_bar_;
  Keyboard keyboard_;
};

}  // namespace wendomarix
