/*
 * Runs a dialog as a nested loop: DoModal makes it modal, creates its window and calls
 * Desktop::RunOnce until there is a result, the window is gone or the program quits. EndDialog
 * only records the result, so the handler that calls it finishes before the window is destroyed.
 */
#include "platform/gui/dialog.h"

#include <algorithm>

#include "platform/gui/desktop.h"
#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

Rect FullScreenBounds() {
  Rect bounds = ScreenClientArea();
  if (IsInputPanelUp()) bounds.bottom = InputPanelRect().top;
  return bounds;
}

}  // namespace

int Dialog::DoModal() {
  Desktop* desktop = Desktop::Current();
  // The same object can be run again after it has ended, but not while its window exists.
  if (!desktop || Exists()) return kDialogFailed;
  result_.reset();
  panel_wish_.reset();
  knows_panel_up_ = IsInputPanelUp();

  const bool full_screen = kind_ == DialogKind::kFullScreen;
  const bool prompt = kind_ == DialogKind::kPrompt;
  desktop->Input().CancelStroke();
  desktop->Stack().PushModal(*this);
  // Popups and prompts start with empty bounds and have to size themselves, as with CentreOnScreen
  // in OnInit.
  CreatePopup(owner_, full_screen ? FullScreenBounds() : Rect{}, {.border = prompt, .top_most = prompt});
  if (!last_focus_) {
    // The dialog holds the focus for now, but that does not count as its own choice.
    SetFocus();
    // With this cleared, the test after OnInit can tell whether OnInit gave the focus to a child.
    if (HasFocus()) last_focus_ = nullptr;
  }
  OnInit();
  if (full_screen && !panel_wish_) ShowInputPanel(false);
  if (!last_focus_ && HasFocus()) FocusNextTabStop();
  desktop->GetShell().Refresh();

  while (!result_ && Exists() && !desktop->IsQuitting()) desktop->RunOnce();

  // Quitting, or losing the window, leaves no result and counts as cancelled. Storing it makes
  // IsEnding true during Destroy.
  const int result = result_.value_or(kDialogCancel);
  result_ = result;
  desktop->Input().CancelStroke();
  Destroy();
  desktop->GetShell().Refresh();
  desktop->GetShell().AnnouncePanel();
  return result;
}

void Dialog::EndDialog(int result) {
  if (!result_) result_ = result;
}

void Dialog::SetTitle(Text title) {
  title_ = std::move(title);
  if (Desktop* desktop = Desktop::Current()) desktop->GetShell().Refresh();
}

void Dialog::CentreOnScreen(Size size) { Move(ScreenClientArea().Centred(size)); }

void Dialog::OnInputPanelChanged() {
  if (kind_ == DialogKind::kFullScreen) Move(FullScreenBounds());
}

bool Dialog::HandleDialogKey(Key key) {
  if (key == Key::kEnter && default_command_) {
    OnCommand(*default_command_);
  } else if (key == Key::kEnter) {
    OnOk();
  } else if (key == Key::kEscape) {
    OnCancel();
  } else if (key == Key::kTab) {
    FocusNextTabStop();
  } else {
    return false;
  }
  return true;
}

void Dialog::FocusNextTabStop() {
  std::vector<Window*> order = Children();
  const auto focused = std::ranges::find_if(order, &Window::HasFocus);
  // With children A, B, C and the focus on B, the order becomes C, A, B: the search starts after B
  // and comes back to it last. Without a focused child it starts at the first.
  if (focused != order.end()) std::rotate(order.begin(), focused + 1, order.end());
  const auto next = std::ranges::find_if(order, [](const Window* child) {
    return child->IsTabStop() && child->IsVisible() && child->IsEnabled() && !child->Bounds().IsEmpty();
  });
  if (next != order.end()) (*next)->SetFocus();
}

}  // namespace wendomarix
