/*
 * Builds a modal box from a header, a read-only text and one or two buttons, and turns the way it
 * ends into an Answer. The list of choices drives it: an index is both a button's place and its
 * command, and the last choice is the answer unless another is picked. ShowMessageBox blocks until
 * the box ends; without a desktop it prints the text and gives the last choice.
 */
#include "platform/gui/message_box.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/controls/button.h"
#include "platform/gui/controls/edit.h"
#include "platform/gui/desktop.h"
#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

constexpr int kBoxWidth = 216;
constexpr int kMargin = 10;
constexpr int kIconSide = 20;
constexpr int kHeaderHeight = 34;
constexpr Size kButtonSize{64, 24};
// One button with a margin above and below: 24 + 2 * 10 = 44.
constexpr int kFooterHeight = kButtonSize.height + 2 * kMargin;

std::function<void(TextView, TextView)> box_observer;

struct Choice {
  TextView text;
  Answer answer;
};

/// The first is what Enter gives, the last what Escape gives.
std::vector<Choice> ChoicesOf(Buttons buttons) {
  if (buttons == Buttons::kYesNo) return {{u"Yes", Answer::kYes}, {u"No", Answer::kNo}};
  if (buttons == Buttons::kOkCancel) return {{u"OK", Answer::kOk}, {u"Cancel", Answer::kCancel}};
  return {{u"OK", Answer::kOk}};
}

void DrawIcon(DrawContext& context, const Rect& rect, Icon icon) {
  struct Badge {
    TextView sign;
    Color color;
  };
  // Indexed by the value of Icon, so the order must follow that enum. The first entry fills the
  // place of kNone, for which no badge is drawn.
  constexpr std::array<Badge, 5> kBadges = {{{},
                                             {u"i", theme::kAccent},
                                             {u"?", theme::kAccent},
                                             {u"!", Color::FromRgb(0xE08800)},
                                             {u"×", Color::FromRgb(0xC83028)}}};
  const Badge& badge = kBadges[static_cast<int>(icon)];
  // A corner radius of half the width turns the square into a disc.
  FillSmoothRoundRect(context, rect, rect.Width() / 2.0, badge.color);
  context.SetFont(Font({.height = kIconSide - 2, .weight = kBoldWeight}));
  context.SetTextColor(theme::kPaper);
  context.DrawText(badge.sign, rect, {.align = Align::kCentre, .centre_vertically = true});
}

/// Shows as many rows as the text needs, up to what the screen has room for.
class MessageText : public Edit {
 public:
  MessageText() : Edit({.multi_line = true, .read_only = true}) {}
  int NeededHeight() const { return std::min(RowCount(), VisibleRows()) * RowHeight(); }
};

class MessageDialog : public Dialog {
 public:
  MessageDialog(TextView text, TextView caption, Buttons buttons, Icon icon)
      : Dialog(nullptr, DialogKind::kPrompt), caption_(caption), icon_(icon), choices_(ChoicesOf(buttons)) {
    text_.SetText(text);
  }

  Answer Ask() {
    DoModal();
    return answer_;
  }

 private:
  void OnInit() override {
    // Header, footer and one margin take 34 + 44 + 10 = 88 from the height of the client area.
    const int most_text_height = ScreenClientArea().Height() - kHeaderHeight - kFooterHeight - kMargin;
    // Created at the greatest height first, because NeededHeight counts the rows visible at the
    // current size. The text then shrinks to its rows, and the box is sized around it.
    text_.Create(*this, Rect::At(kMargin - 3, kHeaderHeight, kBoxWidth - 2 * kMargin + 4, most_text_height));
    text_.Move(Rect::At(text_.Bounds().TopLeft(), {text_.Bounds().Width(), text_.NeededHeight()}));
    // The box needs its final size before the buttons are placed, as their corners are measured
    // from ClientRect.
    CentreOnScreen({kBoxWidth, text_.Bounds().bottom + kFooterHeight});

    const int pitch = kButtonSize.width + kMargin;
    const int count = static_cast<int>(choices_.size());
    for (int i = 0; i < count; ++i) {
      // Counted from the right edge. In a client width of 216 with a pitch of 74, two buttons
      // start at 68 and 142, and the last ends at 206, a margin from the edge.
      const Point corner{ClientRect().right - (count - i) * pitch, ClientRect().bottom - kMargin - kButtonSize.height};
      buttons_[i].Create(*this, Rect::At(corner, kButtonSize));
      buttons_[i].SetText(choices_[i].text);
      buttons_[i].SetCommand(i);
    }
  }

  void OnPaint(DrawContext& context) override {
    context.FillRect(ClientRect(), theme::kPaper);
    context.FillRect({0, 0, ClientRect().right, 2}, theme::kAccent);
    context.SetBackgroundMode(BackgroundMode::kTransparent);
    Rect header{kMargin, 2, ClientRect().right - kMargin, kHeaderHeight};
    if (icon_ != Icon::kNone) {
      DrawIcon(context, Rect::At(header.left, header.Centre().y - kIconSide / 2, kIconSide, kIconSide), icon_);
      header.left += kIconSide + kMargin / 2;
    }
    context.SetFont(theme::BoldFont());
    context.SetTextColor(theme::kInk);
    context.DrawText(caption_, header, {.lines = Lines::kWrapped, .centre_vertically = true});
  }

  // The answer is kept apart from the dialog's result, which Ask ignores.
  void OnCommand(int command) override {
    answer_ = choices_[command].answer;
    EndDialog(kDialogOk);
  }
  // Enter picks the first choice unless the second button has the focus.
  void OnOk() override { OnCommand(buttons_[1].HasFocus() ? 1 : 0); }

  Text caption_;
  Icon icon_;
  std::vector<Choice> choices_;
  // Holds when the box ends without a command, as on Escape or quitting. It reads choices_, which
  // must therefore be declared before it.
  Answer answer_ = choices_.back().answer;
  MessageText text_;
  std::array<Button, 2> buttons_;
};

}  // namespace

Answer ShowMessageBox(TextView text, TextView caption, Buttons buttons, Icon icon) {
  if (box_observer) box_observer(text, caption);
  if (Desktop::Current()) return MessageDialog(text, caption, buttons, icon).Ask();
  fmt::print(stderr, "{} {}\n", ToUtf8(caption), ToUtf8(text));
  return ChoicesOf(buttons).back().answer;
}

void ShowLastMessageBox(TextView text, TextView caption, Icon icon) {
  if (Desktop* desktop = Desktop::Current()) desktop->Freeze();
  ShowMessageBox(text, caption, Buttons::kOk, icon);
  // Does the same for whatever was posted, timed or left to paint while the box was open.
  if (Desktop* desktop = Desktop::Current()) desktop->Freeze();
}

void SetMessageBoxObserver(std::function<void(TextView text, TextView caption)> observer) {
  box_observer = std::move(observer);
}

}  // namespace wendomarix
