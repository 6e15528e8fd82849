#include "platform/gui/controls/button.h"

#include <algorithm>

#include "platform/gfx/smooth_shapes.h"

namespace wendomarix {
namespace {

constexpr int kTextGap = 5;
constexpr Color kBoxEdge = Color::FromRgb(0x687078);

void DrawRadio(DrawContext& context, const Rect& box, bool checked) {
  DrawSmoothRoundRect(context, box, box.Width() / 2.0, theme::kPaper, checked ? theme::kAccent : kBoxEdge);
  const Rect dot = box.Inset(3, 3);
  if (checked) FillSmoothRoundRect(context, dot, dot.Width() / 2.0, theme::kAccent);
}

}  // namespace

void DrawCheckBox(DrawContext& context, Point top_left, bool checked) {
  const Rect box = Rect::At(top_left, {kCheckBoxSide, kCheckBoxSide});
  DrawSmoothRoundRect(context, box, 2, checked ? theme::kAccent : theme::kPaper, checked ? theme::kAccent : kBoxEdge);
  if (checked) DrawCheckMark(context, box.Centre(), theme::kPaper);
}

void Button::SetChecked(bool checked) {
  if (checked && IsRadio()) {
    for (Button* other : RadioGroup()) other->SetChecked(false);
  }
  checked_ = checked;
  Invalidate();
}

std::vector<Button*> Button::RadioGroup() {
  std::vector<Button*> group;
  if (!Parent()) return group;
  for (Window* sibling : Parent()->Children()) {
    auto* button = dynamic_cast<Button*>(sibling);
    if (!button || !button->IsRadio()) continue;
    if (button->kind_ == ButtonKind::kFirstRadio) {
      if (std::ranges::count(group, this) != 0) break;
      group.clear();
    }
    group.push_back(button);
  }
  return group;
}

Lines Button::TextLines() const {
  return ClientRect().Height() >= 2 * GetFont().Height() ? Lines::kWrapped : Lines::kSingle;
}

void Button::PaintControl(DrawContext& context) {
  const Rect client = ClientRect();
  if (kind_ == ButtonKind::kPush) {
    DrawSmoothRoundRect(context, client, theme::kCornerRadius,
                        PressedPart() == kNoPart ? theme::kPanel : theme::kAccentPale,
                        HasFocus() ? theme::kAccent : theme::kEdge);
    context.DrawText(GetText(), client, {.align = Align::kCentre, .lines = TextLines(), .centre_vertically = true});
    return;
  }
  const Rect box = Rect::At(0, (client.Height() - kCheckBoxSide) / 2, kCheckBoxSide, kCheckBoxSide);
  if (IsRadio()) {
    DrawRadio(context, box, checked_);
  } else {
    DrawCheckBox(context, box.TopLeft(), checked_);
  }
  context.DrawText(GetText(), {box.right + kTextGap, 0, client.right, client.bottom},
                   {.lines = TextLines(), .centre_vertically = true});
}

void Button::OnPartTapped(int /*part*/) {
  if (kind_ != ButtonKind::kPush) SetChecked(IsRadio() || !checked_);
  SetFocus();
  if (command_) Parent()->PostCommand(*command_);
}

void Button::OnCharacter(char16_t character) {
  if (character == u' ') OnPartTapped(0);
}

}  // namespace wendomarix
