/*
 * Wraps the edit control so that text set by the program is not reported. `SetTextQuiet` raises a
 * flag around the change, and `OnChange` passes nothing on while it is up.
 */
#include "ui/notify_edit.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"

namespace wendomarix {

CNotifyEdit::CNotifyEdit() : stored_rect{0, 0, GetStdControlHeight(), GetStdControlHeight()} {}

bool CNotifyEdit::Create(Window& parent, std::function<void()> notify, const EditStyle& style) {
  on_change = std::move(notify);
  SetEditStyle(style);
  Edit::Create(parent, stored_rect, {.border = true});
  SetMainFont(*this);
  locked = false;
  // Also gives the result of `Create`: false if the box does not exist.
  return SetTextQuiet({});
}

bool CNotifyEdit::SetTextQuiet(TextView text) {
  if (!Exists()) return false;
  quiet_ = true;
  SetText(text);
  quiet_ = false;
  return true;
}

void CNotifyEdit::ClearText() {
  if (!locked && !GetText().empty()) SetTextQuiet({});
}

void CNotifyEdit::OnChange() {
  if (!quiet_) Edit::OnChange();
}

}  // namespace wendomarix
