/*
 * Places the bars and the keyboard around the dialogs and keeps the top dialog informed about the
 * input panel. The keyboard window's visibility is itself the panel's state; each dialog stores
 * its own wish and what it was last told.
 */
#include "platform/gui/shell/shell.h"

#include <algorithm>

#include "platform/gui/screen.h"

namespace wendomarix {

void Shell::Create() {
  const Rect client = ScreenClientArea();
  // Without activation, a tap on a bar or a key leaves the focus where the typing should go.
  const WindowStyle bar{.top_most = true, .activates = false};
  title_bar_.CreatePopup(nullptr, {0, 0, client.right, client.top}, bar);
  bottom_bar_.CreatePopup(nullptr, {0, client.bottom, client.right, ScreenSize().height}, bar);
  keyboard_.CreatePopup(nullptr, InputPanelRect(), {.visible = false, .top_most = true, .activates = false});
}

void Shell::Refresh() {
  title_bar_.Invalidate();
  bottom_bar_.Invalidate();
}

void Shell::ShowPanel(bool up) {
  if (Dialog* dialog = stack_.TopModal()) dialog->panel_wish_ = up;
  keyboard_.SetVisible(up);
  bottom_bar_.Invalidate();
  AnnouncePanel();
}

void Shell::AnnouncePanel() {
  Dialog* dialog = stack_.TopModal();
  if (!dialog || !dialog->Exists() || dialog->IsEnding() || dialog->knows_panel_up_ == IsPanelUp()) return;
  // Noted before the handlers run: if one switches the panel again, the nested call compares
  // against this state and announces the new one.
  dialog->knows_panel_up_ = IsPanelUp();
  // A handler may destroy or reorder windows, so each is looked up again.
  for (Window* window : std::vector(stack_.TopLevels())) {
    if (std::ranges::count(stack_.TopLevels(), window) != 0 && stack_.TakesInput(*window))
      window->OnInputPanelChanged();
  }
}

}  // namespace wendomarix
