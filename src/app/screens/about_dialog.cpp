/*
 * Builds one dialog in two forms, chosen by mode_: text below a picture, or the same with a
 * warning picture and two answers to press. OnInit loads the pictures before it calls OnSize,
 * which needs their heights. An answer arrives in OnCommand and is kept in declined_ for the
 * caller to read once the dialog has ended.
 */
#include "app/screens/about_dialog.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"

namespace wendomarix {
namespace {

constexpr int kAgreeCommand = 1820;
constexpr int kDisagreeCommand = 1821;
constexpr int kMargin = 8;
// Up from the bottom of the client area.
constexpr int kButtonsTop = 28;
constexpr int kWarningBottom = 29;
constexpr int kTextBottomBesideWarning = 44;

}  // namespace

void CAboutDlg::OnInit() {
  Bar().ShowPanelToggle(false);
  picture_ = GetAboutBitmap();
  // The picture's corner pixel colours the rest of the dialog, so that picture and text share one
  // background; white stands in when there is no such pixel.
  const Color background = picture_.GetPixel({}).value_or(kWhite);
  text_.Create(*this, {});
  text_.SetBkColor(background);
  if (mode_ == Mode::kAgreement) {
    warning_picture_ = GetAboutWarnBitmap();
    CreateButtons();
    buttons_.SetBackColor(background);
    text_.SetText(GetStdMsgParms(u"IDS_TEXTWARNING"));
  } else {
    text_.SetText(u"Version 3.0.65\r\n" + GetStdMsgParms(u"IDS_TEXTABOUT"));
  }
  OnSize();
}

void CAboutDlg::CreateButtons() {
  FontStyle style = StyleOf(GetMainFont());
  style.underline = true;
  const Font font(style);
  const SkinPiece agree = LoadStdBitmap(u"AGREE");
  const SkinPiece disagree = LoadStdBitmap(u"DISAGREE");
  buttons_.Create(*this, {});
  buttons_.AddBitmapKeyed(agree.picture, BarSide::kLeft, kAgreeCommand, agree.key_pixel);
  buttons_.AddText(GetStdMsgParms(u"BTN_TXT_I_AGREE"), BarSide::kLeft, kAgreeCommand, &font, kBlack);
  buttons_.AddText(GetStdMsgParms(u"BTN_TXT_I_DISAGREE"), BarSide::kRight, kDisagreeCommand, &font, kBlack);
  buttons_.AddBitmapKeyed(disagree.picture, BarSide::kRight, kDisagreeCommand, disagree.key_pixel);
}

void CAboutDlg::OnSize() {
  const Rect client = ClientRect();
  const bool agreement = mode_ == Mode::kAgreement;
  buttons_.Move(Rect::At(0, client.bottom - kButtonsTop, client.right, GetStdControlHeight() + 1));
  // In the agreement the text ends 15 pixels above the warning picture: OnPaint draws that from 29
  // plus its height above the bottom, and the text stops at 44 plus the same height.
  text_.Move({kMargin, picture_.Height() + (agreement ? kMargin : 2 * kMargin), client.right - kMargin,
              client.bottom - (agreement ? warning_picture_.Height() + kTextBottomBesideWarning : kMargin)});
  SetFocus();
}

void CAboutDlg::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), picture_.GetPixel({}).value_or(kWhite));
  context.Blit({}, picture_);
  context.Blit({kMargin - 1, ClientRect().bottom - warning_picture_.Height() - kWarningBottom}, warning_picture_);
}

void CAboutDlg::OnCommand(int command) {
  declined_ = command == kDisagreeCommand;
  // Both answers end the dialog with the same result, so WasDeclined() is what tells them apart.
  EndDialog(kDialogCancel);
}

void CAboutDlg::OnKeyUp(Key key) {
  if (key == Key::kEnter) PostClose();
}

// OnOk comes here as well, so in the agreement neither stands in for an answer.
void CAboutDlg::OnCancel() {
  if (mode_ == Mode::kAbout) Dialog::OnCancel();
}

}  // namespace wendomarix
