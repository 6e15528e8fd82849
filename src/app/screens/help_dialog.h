#pragma once

#include "app/screens/help_page.h"
#include "platform/gui/dialog.h"
#include "ui/color_controls.h"

namespace wendomarix {

/// The help page, shown by the program itself where the desktop has no viewer for it.
class CHelpDlg : public Dialog {
 public:
  CHelpDlg(Window* parent, HelpPage page) : Dialog(parent), page_(std::move(page)) {}

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;

  HelpPage page_;
  CColorEdit text_;
};

}  // namespace wendomarix
