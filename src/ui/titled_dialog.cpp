/*
 * Ties a full-screen dialog to the input panel. OnInit saves the panel's state, applies the wanted
 * one and builds the controls; later changes of the panel resize the dialog, which lays the
 * controls out again. OnDestroy restores the saved state.
 */
#include "ui/titled_dialog.h"

namespace wendomarix {

CTitledDlg::CTitledDlg(Window* parent, bool panel_up, int caption_height, const Font* caption_font)
    : CJdDynDialog(parent),
      caption_font_(caption_font ? *caption_font : Font()),
      caption_height_(caption_height),
      sip_shown_(panel_up) {}

void CTitledDlg::OnInit() {
  initial_sip_state_ = IsSipVisible();
  ShowInputPanel(sip_shown_);
  // Read back so that the flag holds the actual state and not the request.
  sip_shown_ = IsSipVisible();
  CreateControls(ClientRect());
  OnInputPanelChanged();
}

int CTitledDlg::CreateControls(const Rect& rect) {
  SetupCommandBar();
  if (caption_text_.empty()) return 0;
  caption_strip_.Create(*this, CaptionRect(rect), {.border = true});
  caption_strip_.AddText(caption_text_, BarSide::kLeft, kCaptionCommand, &caption_font_, kCaptionColor);
  return caption_height_;
}

std::optional<int> CTitledDlg::LayoutControls(const Rect& rect) {
  if (!laid_out_ || !Exists()) return std::nullopt;
  if (caption_text_.empty()) return 0;
  caption_strip_.Move(CaptionRect(rect));
  return caption_height_;
}

void CTitledDlg::OnDestroy() {
  ShowInputPanel(initial_sip_state_);
  DestroyControls();
}

void CTitledDlg::OnSize() {
  if (laid_out_) LayoutControls(ClientRect());
}

void CTitledDlg::OnInputPanelChanged() {
  const bool up = IsSipVisible();
  // Up while locked down, or down while locked up: the change is reversed and the bounds stay as
  // they are.
  if (sip_lock_ == (up ? PanelLock::kDown : PanelLock::kUp)) return ShowInputPanel(!up);
  Rect bounds = Bounds();
  bounds.bottom = up ? InputPanelRect().top : InputPanelRect().bottom + 1;
  // With unchanged bounds Move would bring no new size, so the layout is run directly.
  if (bounds == Bounds()) {
    OnSize();
  } else {
    Move(bounds);
  }
}

}  // namespace wendomarix
