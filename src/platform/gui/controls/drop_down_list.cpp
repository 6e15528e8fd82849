#include "platform/gui/controls/drop_down_list.h"

#include <algorithm>

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/controls/menu.h"

namespace wendomarix {
namespace {

constexpr int kPadding = 6;
constexpr int kArrowWidth = 18;

}  // namespace

int DropDownList::BoxHeight() const { return GetFont().Height() + kPadding; }

void DropDownList::SetItems(std::vector<Text> items) {
  items_ = std::move(items);
  Select(kNoSelection);
}

void DropDownList::Select(int index) {
  selection_ = index >= 0 && index < std::ssize(items_) ? index : kNoSelection;
  SetText(selection_ == kNoSelection ? TextView() : items_[selection_]);
}

void DropDownList::SelectOrFirst(TextView text) {
  const auto match = std::ranges::find_if(items_, [text](TextView item) { return EqualsNoCase(item, text); });
  Select(match == items_.end() ? 0 : static_cast<int>(match - items_.begin()));
}

void DropDownList::PaintControl(DrawContext& context) {
  const Rect client = ClientRect();
  DrawSmoothRoundRect(context, client, theme::kCornerRadius,
                      PressedPart() == kNoPart ? theme::kPaper : theme::kAccentPale,
                      HasFocus() ? theme::kAccent : theme::kEdge);
  const Rect text_rect{kPadding, 0, client.right - kArrowWidth, client.bottom};
  context.DrawText(ShortenToWidth(GetFont(), GetText(), text_rect.Width()), text_rect,
                   {.lines = Lines::kSingle, .centre_vertically = true});
  DrawChevron(context, {client.right - kArrowWidth / 2 - 1, client.Centre().y - 1}, Pointing::kDown,
              IsEnabled() ? theme::kAccent : theme::kGreyedInk);
}

void DropDownList::OnPartTapped(int /*part*/) {
  SetFocus();
  if (items_.empty()) return;
  std::vector<MenuItem> entries;
  for (const Text& item : items_) entries.push_back({.text = item});
  if (const std::optional<int> chosen = ChooseFromList(*this, entries, GetFont(), ScreenBounds(), selection_))
    Choose(*chosen);
}

void DropDownList::OnKeyDown(Key key) {
  if (key == Key::kUp && selection_ > 0) Choose(selection_ - 1);
  if (key == Key::kDown && selection_ + 1 < std::ssize(items_)) Choose(selection_ + 1);
}

void DropDownList::Choose(int index) {
  Select(index);
  if (on_select) on_select();
}

}  // namespace wendomarix
