#pragma once

#include <vector>

#include "platform/gui/pressable_window.h"

namespace wendomarix {

/// The input panel: an on-screen keyboard that types into the window with the focus.
class Keyboard : public PressableWindow {
 public:
  enum class Page { kLetters, kDigits, kAccents };

 private:
  struct Cap {
    Rect rect;
    char16_t symbol;
  };

  void OnPaint(DrawContext& context) override;
  int PartAt(Point point) const override;
  void OnPartTapped(int part) override;

  std::vector<Cap> Caps() const;
  void PaintLegend(DrawContext& context, const Cap& cap) const;
  char16_t Shifted(char16_t character) const { return shift_ ? ToUpper(character) : character; }

  Page page_ = Page::kLetters;
  bool shift_ = false;  ///< Holds for one letter.
};

}  // namespace wendomarix
