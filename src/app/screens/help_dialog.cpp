/*
 * Shows a page of plain text in a text box that fills the window up to a narrow margin.
 */
#include "app/screens/help_dialog.h"

#include "foundation/interface/fonts.h"

namespace wendomarix {
namespace {

constexpr int kMargin = 4;
constexpr Color kPaper = kWhite;

}  // namespace

void CHelpDlg::OnInit() {
  SetTitle(page_.title);
  text_.Create(*this, {});
  text_.SetBkColor(kPaper);
  SetMainFont(text_);
  text_.SetText(page_.text);
  // The box was created without a size; OnSize gives it one.
  OnSize();
  text_.SetFocus();
}

void CHelpDlg::OnSize() {
  if (text_.Exists()) text_.Move(ClientRect().Inset(kMargin, kMargin));
}

void CHelpDlg::OnPaint(DrawContext& context) { context.FillRect(ClientRect(), kPaper); }

}  // namespace wendomarix
