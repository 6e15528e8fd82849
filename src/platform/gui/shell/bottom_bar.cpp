/*
 * Paints the strip at the bottom of the screen and turns taps on it into commands. Painting and
 * hit testing both start from ShownDialog and read the buttons afresh from that dialog's command
 * bar, so no button state is kept here. PartAt maps a point to a part number, and OnPartTapped
 * maps the number back to a command or a switch of the input panel.
 */
#include "platform/gui/shell/bottom_bar.h"

#include <algorithm>

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/screen.h"
#include "platform/gui/theme.h"

namespace wendomarix {
namespace {

/// The buttons are parts 0 and up.
constexpr int kTogglePart = -2;
constexpr Size kKeyboardSymbol{18, 12};

}  // namespace

Rect BottomBar::ToggleRect() {
  const Size screen = ScreenSize();
  return {screen.width - kPanelToggleWidth, screen.height - kCommandBarHeight, screen.width, screen.height};
}

Dialog* BottomBar::ShownDialog() const {
  const std::vector<Dialog*>& modals = stack_.Modals();
  // Searches from the innermost modal outwards, so a smaller dialog on top leaves the bar of the
  // full-screen one beneath it on show.
  const auto found = std::find_if(modals.rbegin(), modals.rend(),
                                  [](const Dialog* dialog) { return dialog->Kind() == DialogKind::kFullScreen; });
  return found == modals.rend() ? nullptr : *found;
}

void BottomBar::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), theme::kPanel);
  context.FillRect({0, 0, ClientRect().right, 1}, theme::kRule);
  Dialog* dialog = ShownDialog();
  if (!dialog) return;
  dialog->Bar().Paint(context, PressedPart());
  if (dialog->Bar().HasPanelToggle()) PaintToggle(context);
}

void BottomBar::PaintToggle(DrawContext& context) const {
  const Rect body = ToggleRect().Moved(FromScreen({})).Centred(kKeyboardSymbol);
  const bool lit = IsInputPanelUp() || PressedPart() == kTogglePart;
  const Color ink = lit ? theme::kPaper : theme::kAccent;
  DrawSmoothRoundRect(context, body, 2, lit ? theme::kAccent : theme::kPaper, theme::kAccent);
  // Four dots per row, at 4, 7, 10 and 13 pixels from the left of the 18-pixel symbol.
  for (int x = body.left + 4; x < body.right - 3; x += 3) {
    for (const int y : {body.top + 3, body.top + 5}) context.FillRect(Rect::At(x, y, 1, 1), ink);
  }
  context.FillRect({body.left + 5, body.bottom - 4, body.right - 5, body.bottom - 3}, ink);
}

int BottomBar::PartAt(Point point) const {
  Dialog* dialog = ShownDialog();
  // While another modal lies above the shown dialog, its buttons stay painted but cannot be hit,
  // and neither can the toggle.
  if (!dialog || dialog != stack_.TopModal()) return kNoPart;
  const CommandBar& bar = dialog->Bar();
  if (bar.HasPanelToggle() && ToggleRect().Contains(ToScreen(point))) return kTogglePart;
  const std::vector<Rect> rects = bar.Arrange().rects;
  for (int i = 0; i < std::ssize(rects); ++i) {
    if (rects[i].Contains(point) && bar.Buttons()[i].enabled) return i;
  }
  return kNoPart;
}

void BottomBar::OnPartTapped(int part) {
  if (part == kTogglePart) return ShowInputPanel(!IsInputPanelUp());
  Dialog* dialog = ShownDialog();
  // Posted rather than sent, so that the command runs only once the handler of this tap is done.
  dialog->PostCommand(dialog->Bar().Buttons()[part].command);
}

}  // namespace wendomarix
