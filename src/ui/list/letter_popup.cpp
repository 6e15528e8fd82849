/*
 * A borderline-only popup shows one big letter over the list, without becoming the active window.
 * Each letter is painted at once and starts a 100 ms timer; painting zeroes the tick count, so a
 * new letter gets its full time, and the sixth tick hides the window.
 */
#include "ui/list/letter_popup.h"

#include "foundation/drawing/gdi_cache.h"
#include "foundation/interface/fonts.h"

namespace wendomarix {
namespace {

constexpr int kHideTimer = 294;
constexpr int kTickMs = 100;
constexpr int kTicksShown = 6;

}  // namespace

void CLetterPopupWnd::Create(Window& list, int side) {
  CreatePopup(&list, list.ScreenBounds().Centred({side, side}),
              {.visible = false, .border = true, .top_most = true, .activates = false});
  FontStyle style = StyleOf(GetMainFont());
  style.height = ClientRect().Height();
  font_ = Rk_CreateFontIndirect(style);
}

void CLetterPopupWnd::ShowLetter(char16_t letter) {
  if (letter == 0 || letter == u' ' || !Exists()) return;
  letter_ = letter;
  // The list may have moved or changed size since `Create`, so the popup is centred on it again.
  Move(Parent()->ScreenBounds().Centred(Bounds().GetSize()));
  Show();
  Invalidate();
  Update();
  SetTimer(kHideTimer, kTickMs);
}

void CLetterPopupWnd::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), kWhite);
  context.SetFont(font_);
  context.DrawText(letter_, ClientRect(), {.align = Align::kCentre});
  ticks_ = 0;
}

void CLetterPopupWnd::OnTimer(int id) {
  if (++ticks_ < kTicksShown) return;
  Hide();
  KillTimer(id);
}

}  // namespace wendomarix
