#pragma once

#include "platform/gui/window.h"

namespace wendomarix {

/// The large letter that shows over a list for half a second as the keys jump from one initial to the next.
class CLetterPopupWnd : public Window {
 public:
  void Create(Window& list, int side);
  /// Nothing for 0 or a blank.
  void ShowLetter(char16_t letter);

 private:
  void OnPaint(DrawContext& context) override;
  void OnTimer(int id) override;
  void OnInputPanelChanged() override { Hide(); }

  Font font_;
  Text letter_ = u" ";
  int ticks_ = 0;  ///< Since the letter was last painted.
};

}  // namespace wendomarix
