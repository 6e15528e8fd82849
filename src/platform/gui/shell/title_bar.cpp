/*
 * Paints the title and the OK button, and passes a tap on the button to the top modal dialog.
 * Everything is read from the window stack at the time of use, so the bar must be invalidated when
 * a dialog or its title changes.
 */
#include "platform/gui/shell/title_bar.h"

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/screen.h"
#include "platform/gui/theme.h"

namespace wendomarix {
namespace {

constexpr int kOkPart = 0;
constexpr int kOkWidth = 44;
constexpr int kMargin = 8;
constexpr int kTitleFontHeight = 16;

}  // namespace

Rect TitleBar::OkButtonRect() { return {ScreenSize().width - kOkWidth, 0, ScreenSize().width, kTitleBarHeight}; }

void TitleBar::OnPaint(DrawContext& context) {
  TextView title;
  // Runs from the outermost modal to the innermost, so the last title that is not blank wins. A
  // box without a title keeps the one of the dialog below it.
  for (const Dialog* dialog : stack_.Modals()) {
    if (!Trim(dialog->Title()).empty()) title = dialog->Title();
  }
  context.FillRect(ClientRect(), theme::kAccent);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetFont(Font({.height = kTitleFontHeight, .weight = kBoldWeight}));
  context.SetTextColor(theme::kPaper);
  const Rect text_rect{kMargin, 0, OkButtonRect().left, kTitleBarHeight};
  context.DrawText(ShortenToWidth(context.GetFont(), title, text_rect.Width()), text_rect, {.centre_vertically = true});

  if (!HasOkButton()) return;
  // Only the painting is inset, to 36 by 18 pixels, which with a radius of 9 gives round ends. The
  // whole 44 by 26 area reacts to a tap.
  const Rect button = OkButtonRect().Inset(4, 4);
  FillSmoothRoundRect(context, button, button.Height() / 2.0,
                      PressedPart() == kOkPart ? theme::kAccentPale : theme::kPaper);
  context.SetFont(theme::BoldFont());
  context.SetTextColor(theme::kAccent);
  context.DrawText(u"OK", button, {.align = Align::kCentre, .centre_vertically = true});
}

int TitleBar::PartAt(Point point) const { return HasOkButton() && OkButtonRect().Contains(point) ? kOkPart : kNoPart; }

// Relies on PartAt reporting the button only while there is a top modal.
void TitleBar::OnPartTapped(int /*part*/) { stack_.TopModal()->OnOk(); }

bool TitleBar::HasOkButton() const { return stack_.TopModal() && stack_.TopModal()->Kind() != DialogKind::kPrompt; }

}  // namespace wendomarix
