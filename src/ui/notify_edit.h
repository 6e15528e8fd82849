#pragma once

#include "platform/gui/controls/edit.h"

namespace wendomarix {

/// The text box of the search and entry screens: it reports the user's changes, and not the program's own.
class CNotifyEdit : public Edit {
 public:
  /// Where `Create` and `MoveToStoredRect` put the box. It starts as a square of the standard control height.
  Rect stored_rect;
  /// While set, `ClearText` leaves the text alone.
  bool locked = false;

  CNotifyEdit();

  /// An empty box with a border, in the main font. `notify` runs inside each change.
  bool Create(Window& parent, std::function<void()> notify, const EditStyle& style = {});
  /// False when the box does not exist.
  bool SetTextQuiet(TextView text);
  void ClearText();
  void MoveToStoredRect() { Move(stored_rect); }

 private:
  void OnChange() override;

  bool quiet_ = false;
};

}  // namespace wendomarix
