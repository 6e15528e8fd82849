/*
 * Puts an inert caption strip above a text box that takes the rest of the dialog, less a small
 * margin. The constructor already gives the box its font, colour and text; OnInit then creates
 * both controls, and OnSize places them. Enter closes the dialog.
 */
#include "places/common/place_info_dialog.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

constexpr int kMargin = 5;

}  // namespace

CPlaceInfoDlg::CPlaceInfoDlg(Window* parent, TextView text) : Dialog(parent) {
  SetMainFont(text_box_);
  text_box_.SetBkColor(kWhite);
  text_box_.SetText(text);
}

void CPlaceInfoDlg::OnInit() {
  caption_.Create(*this, {}, {.border = true});
  caption_.SetLine(GetStdMsgParms(u"BTN_TXT_INFO"), CButtonBar::kInert, kCaptionColor);
  text_box_.Create(*this, {});
  OnSize();
  SetFocus();
}

void CPlaceInfoDlg::OnSize() {
  const Rect client = ClientRect();
  const int height = GetStdControlHeight();
  caption_.Move({0, 0, client.right, height + 1});
  text_box_.Move({kMargin, height + kMargin, client.right, client.bottom});
}

void CPlaceInfoDlg::OnInputPanelChanged() {
  // Each change of the input panel is answered by lowering it, before the base class has its turn.
  ShowInputPanel(false);
  Dialog::OnInputPanelChanged();
}

void CPlaceInfoDlg::OnKeyUp(Key key) {
  if (key == Key::kEnter) PostClose();
}

}  // namespace wendomarix
