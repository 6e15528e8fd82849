#pragma once

#include "places/common/place_strips.h"
#include "platform/gui/dialog.h"
#include "ui/color_controls.h"

namespace wendomarix {

/// Shows all that is known about one place: a record's lines, or a point of interest's description.
class CPlaceInfoDlg : public Dialog {
 public:
  CPlaceInfoDlg(Window* parent, TextView text);

 private:
  void OnInit() override;
  void OnSize() override;
  void OnInputPanelChanged() override;
  void OnKeyUp(Key key) override;
  bool WantsAllKeys() const override { return true; }

  TextStrip caption_;
  CColorEdit text_box_;
};

}  // namespace wendomarix
