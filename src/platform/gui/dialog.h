#pragma once

#include <optional>

#include "platform/gui/command_bar.h"
#include "platform/gui/window.h"

namespace wendomarix {

inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;
inline constexpr int kDialogFailed = -1;

enum class DialogKind {
  kFullScreen,  ///< Fills the screen between the title bar and the command bar or the input panel.
  kPopup,       ///< Places itself. The bars go on showing the full-screen dialog below.
  kPrompt,      ///< A popup with a border that the title bar's OK does not reach: message boxes and menus.
};

/// A window that takes all input until it ends, while the timers and messages of the others go on.
///
/// `DoModal` calls `OnSize`, then `OnInit`, runs the loop until `EndDialog`, calls `OnDestroy` while the children still
/// exist, and only then returns. A full-screen dialog that has not asked for the input panel by the end of `OnInit` has
/// it lowered.
class Dialog : public Window {
 public:
  explicit Dialog(Window* parent = nullptr, DialogKind kind = DialogKind::kFullScreen) : owner_(parent), kind_(kind) {}

  /// The result given to `EndDialog`, or `kDialogFailed` when there is no screen.
  virtual int DoModal();
  /// The loop ends when the current handler, and any dialog above this one, is done. The first result holds.
  void EndDialog(int result);
  bool IsEnding() const { return result_.has_value(); }

  DialogKind Kind() const { return kind_; }
  /// As given to the constructor.
  Window* Owner() const { return owner_; }

  /// A blank title lets that of the dialog below show.
  void SetTitle(Text title);
  const Text& Title() const { return title_; }
  CommandBar& Bar() { return bar_; }

  /// Enter then sends this command in place of calling `OnOk`.
  void SetDefaultCommand(int command) { default_command_ = command; }
  /// Gives a popup that size, in the middle of the screen's client area.
  void CentreOnScreen(Size size);

 protected:
  virtual void OnInit() {}
  /// The title bar's OK button, and Enter.
  virtual void OnOk() { EndDialog(kDialogOk); }
  /// Escape, and a close request.
  virtual void OnCancel() { EndDialog(kDialogCancel); }
  /// A press that no window takes because this dialog is modal.
  virtual void OnPressOutside() {}

  void OnClose() override { OnCancel(); }
  /// A full-screen dialog ends where the panel begins.
  void OnInputPanelChanged() override;

 private:
  friend class InputRouter;
  friend class Shell;
  friend class TitleBar;

  /// Enter, Escape and Tab. False for other keys.
  bool HandleDialogKey(Key key);
  void FocusNextTabStop();

  Window* owner_;
  DialogKind kind_;
  Text title_;
  CommandBar bar_;
  std::optional<int> default_command_;
  std::optional<int> result_;
  std::optional<bool> panel_wish_;  ///< What the dialog last asked of the input panel.
  bool knows_panel_up_ = false;     ///< What it was last told of it.
};

}  // namespace wendomarix
