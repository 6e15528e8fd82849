#include "platform/gui/controls/menu.h"

#include <algorithm>

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/controls/scrolling_rows.h"
#include "platform/gui/dialog.h"
#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

constexpr int kRowPadding = 8;
constexpr int kMargin = 6;
constexpr int kCheckWidth = 14;
constexpr int kBorders = 2;
constexpr int kMostListRows = 7;

int RowHeightOf(const Font& font) { return font.Height() + kRowPadding; }

int TextIndent(const std::vector<MenuItem>& items) {
  return kMargin + (std::ranges::any_of(items, &MenuItem::checked) ? kCheckWidth : 0);
}

class ItemRows : public ScrollingRows {
 public:
  ItemRows(const std::vector<MenuItem>& items, int current, std::function<void()> on_chosen)
      : items_(items), current_(current), on_chosen_(std::move(on_chosen)) {}

  std::optional<int> Current() const { return CanChoose(current_) ? std::optional(current_) : std::nullopt; }
  void ShowCurrent() { ScrollIntoView(std::max(0, current_)); }

 private:
  bool CanChoose(int row) const { return row >= 0 && row < RowCount() && items_[row].enabled; }

  int RowCount() const override { return static_cast<int>(items_.size()); }
  int RowHeight() const override { return RowHeightOf(GetFont()); }

  void PaintRow(DrawContext& context, int row, const Rect& rect) override {
    const MenuItem& item = items_[row];
    if (row == Current()) context.FillRect(rect, theme::kAccentPale);
    if (item.rule_above) context.FillRect({rect.left, rect.top, rect.right, rect.top + 1}, theme::kRule);
    if (item.checked) DrawCheckMark(context, {kMargin + kCheckWidth / 3, rect.Centre().y}, theme::kAccent);
    const Rect text_rect{TextIndent(items_), rect.top, rect.right, rect.bottom};
    context.SetTextColor(item.enabled ? theme::kInk : theme::kGreyedInk);
    context.DrawText(ShortenToWidth(GetFont(), item.text, text_rect.Width()), text_rect,
                     {.lines = Lines::kSingle, .centre_vertically = true});
  }

  void OnStylusDown(Point point) override { OnStylusMove(point); }
  void OnStylusMove(Point point) override {
    current_ = RowAt(point).value_or(-1);
    Invalidate();
  }
  void OnStylusUp(Point point) override {
    OnStylusMove(point);
    if (Current()) on_chosen_();
  }

  void OnKeyDown(Key key) override {
    if (key != Key::kUp && key != Key::kDown) return;
    const int step = key == Key::kUp ? -1 : 1;
    int row = current_ < 0 && key == Key::kUp ? RowCount() - 1 : current_ + step;
    while (row >= 0 && row < RowCount() && !CanChoose(row)) row += step;
    if (CanChoose(row)) current_ = row;
    ShowCurrent();
  }

  const std::vector<MenuItem>& items_;
  int current_;
  std::function<void()> on_chosen_;
};

class ItemPopup : public Dialog {
 public:
  ItemPopup(Window& owner, const std::vector<MenuItem>& items, const Font& font, const Rect& wanted, int current)
      : Dialog(&owner, DialogKind::kPrompt), rows_(items, current, [this] { OnOk(); }), wanted_(wanted) {
    rows_.SetFont(font);
  }

  std::optional<int> Choose() { return DoModal() == kDialogOk ? rows_.Current() : std::nullopt; }

 private:
  void OnInit() override {
    const Rect screen = WorkArea();
    const Size size{std::min(wanted_.Width(), screen.Width()), std::min(wanted_.Height(), screen.Height())};
    Move(Rect::At({std::clamp(wanted_.left, screen.left, screen.right - size.width),
                   std::clamp(wanted_.top, screen.top, screen.bottom - size.height)},
                  size));
    rows_.Create(*this, ClientRect());
    rows_.ShowCurrent();
    rows_.SetFocus();
  }
  void OnPressOutside() override { OnCancel(); }

  ItemRows rows_;
  Rect wanted_;
};

}  // namespace

void ShowPopupMenu(Window& owner, const std::vector<MenuItem>& items, Point bottom_left) {
  const Font font;
  int text_width = 0;
  for (const MenuItem& item : items) text_width = std::max(text_width, font.Width(item.text));
  const Size size{TextIndent(items) + text_width + 2 * kMargin + kBorders,
                  static_cast<int>(items.size()) * RowHeightOf(font) + kBorders};
  const Rect wanted = Rect::At({bottom_left.x, bottom_left.y - size.height}, size);
  if (const std::optional<int> chosen = ItemPopup(owner, items, font, wanted, -1).Choose())
    owner.PostCommand(items[*chosen].command);
}

std::optional<int> ChooseFromList(Window& owner, const std::vector<MenuItem>& items, const Font& font,
                                  const Rect& above, int selected) {
  const int rows = std::min(static_cast<int>(items.size()), kMostListRows);
  const Rect wanted = Rect::At(above.left, above.bottom - 1, above.Width(), rows * RowHeightOf(font) + kBorders);
  return ItemPopup(owner, items, font, wanted, selected).Choose();
}

}  // namespace wendomarix
