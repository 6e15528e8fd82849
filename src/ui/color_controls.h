#pragma once

#include "platform/gui/controls/button.h"
#include "platform/gui/controls/edit.h"

// The stock controls as the pages use them, with colours of their own.

namespace wendomarix {

template <typename StockControl>
class ColorControl : public StockControl {
 public:
  using StockControl::StockControl;

  void SetBkColor(Color color) { this->SetBackgroundColor(color); }
};

using CColorButton = ColorControl<Button>;
using CColorStatic = ColorControl<Label>;

/// For texts of several lines, such as addresses. It has a scroll bar only while its text does not fit.
class CColorEdit : public ColorControl<Edit> {
 public:
  explicit CColorEdit(const EditStyle& style = {.multi_line = true, .read_only = true}) : ColorControl(style) {
    SetBkColor(theme::kPanel);
    SetTextColor(kBlack);
  }
};

}  // namespace wendomarix
