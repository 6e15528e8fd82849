#pragma once

#include "platform/gui/dialog.h"
#include "ui/button_bar.h"
#include "ui/color_controls.h"

namespace wendomarix {

/// The about box, and the warning that the user must answer at each start.
class CAboutDlg : public Dialog {
 public:
  enum class Mode { kAbout, kAgreement };

  CAboutDlg(Window* parent, Mode mode) : Dialog(parent), mode_(mode) {}

  bool WasDeclined() const { return declined_; }

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnCommand(int command) override;
  void OnKeyUp(Key key) override;
  void OnOk() override { OnCancel(); }
  void OnCancel() override;
  bool WantsAllKeys() const override { return true; }

  void CreateButtons();

  Mode mode_;
  bool declined_ = false;
  Surface picture_;
  Surface warning_picture_;
  CColorEdit text_;
  CButtonBar buttons_;
};

}  // namespace wendomarix
