#include "platform/gui/controls/edit.h"

#include <algorithm>

namespace wendomarix {
namespace {

constexpr int kMargin = 3;

}  // namespace

void Edit::SetEditStyle(const EditStyle& style) {
  style_ = style;
  BreakRows();
}

void Edit::SetText(TextView text) {
  Control::SetText(style_.upper_case ? ToUpper(text) : Text(text));
  caret_ = GetText().size();
  scroll_x_ = 0;
  BreakRows();
  ScrollIntoView(0);
  OnChange();
}

void Edit::OnChange() {
  if (on_change) on_change();
}

int Edit::RowHeight() const { return style_.multi_line ? GetFont().Height() : std::max(1, ClientRect().Height()); }

void Edit::BreakRows() {
  const auto break_at = [this](int width) {
    rows_.clear();
    for (TextView line : BreakLines(GetFont(), GetText(), style_.multi_line ? Lines::kAsWritten : Lines::kSingle, 0)) {
      // Unlike drawn text, a box splits a word that is too long, which could not be read otherwise.
      do {
        std::size_t fits = style_.multi_line ? 1 : line.size();
        while (fits < line.size() && GetFont().Width(line.substr(0, fits + 1)) <= width) ++fits;
        if (const std::size_t blank = line.rfind(u' ', fits); fits < line.size() && blank != TextView::npos)
          fits = blank + 1;
        fits = std::min(fits, line.size());
        rows_.push_back({static_cast<std::size_t>(line.data() - GetText().data()), fits});
        line.remove_prefix(fits);
      } while (!line.empty());
    }
  };
  break_at(ClientRect().Width() - 2 * kMargin);
  if (RowArea() != ClientRect()) break_at(RowArea().Width() - 2 * kMargin);
  RowsChanged();
}

int Edit::CaretRow() const {
  return static_cast<int>(std::ranges::upper_bound(rows_, caret_, {}, &Row::begin) - rows_.begin()) - 1;
}

int Edit::CaretX() const { return GetFont().Width(RowText(CaretRow()).substr(0, caret_ - rows_[CaretRow()].begin)); }

void Edit::PaintRow(DrawContext& context, int row, const Rect& rect) {
  const Point origin{kMargin - scroll_x_, rect.top + (rect.Height() - GetFont().Height()) / 2};
  context.DrawText(RowText(row), origin);
  if (HasFocus() && !style_.read_only && row == CaretRow())
    context.FillRect(Rect::At(origin.x + CaretX(), origin.y, 1, GetFont().Height()), theme::kAccent);
}

void Edit::MoveCaret(std::size_t index) {
  caret_ = std::min(index, GetText().size());
  if (!style_.multi_line) {
    const int width = std::max(0, ClientRect().Width() - 2 * kMargin);
    scroll_x_ = std::clamp(scroll_x_, CaretX() - width, CaretX());
    scroll_x_ = std::clamp(scroll_x_, 0, std::max(0, GetFont().Width(GetText()) - width));
  }
  ScrollIntoView(CaretRow());
}

void Edit::MoveCaretTo(int row, int x) {
  row = std::clamp(row, 0, RowCount() - 1);
  const TextView text = RowText(row);
  std::size_t column = 0;
  for (; column < text.size(); ++column) {
    const int width = GetFont().Width(text.substr(column, 1));
    if (x < width / 2) break;
    x -= width;
  }
  MoveCaret(rows_[row].begin + column);
}

void Edit::Replace(std::size_t begin, std::size_t end, TextView with) {
  Text text = GetText();
  text.replace(begin, end - begin, with);
  if (style_.read_only || (begin == end && with.empty()) || (!with.empty() && text.size() > style_.max_length)) return;
  Control::SetText(text);
  BreakRows();
  MoveCaret(begin + with.size());
  OnChange();
}

void Edit::OnFocus(bool focused) {
  Invalidate();
  if (focused && on_focus) on_focus();
}

void Edit::OnStylusDown(Point point) {
  if (!style_.read_only) MoveCaretTo(TopRow() + point.y / RowHeight(), point.x - kMargin + scroll_x_);
  SetFocus();
}

void Edit::OnKeyDown(Key key) {
  if (style_.read_only) {
    if (key == Key::kUp || key == Key::kDown) ScrollBy(key == Key::kUp ? -1 : 1);
    return;
  }
  const TextView text = GetText();
  // CR LF counts as one character.
  const std::size_t before =
      caret_ - (text.substr(0, caret_).ends_with(u"\r\n") ? 2 : std::min<std::size_t>(caret_, 1));
  const std::size_t after = std::min(text.size(), caret_ + (text.substr(caret_).starts_with(u"\r\n") ? 2 : 1));
  const Row row = rows_[CaretRow()];
  switch (key) {
    case Key::kLeft:
      return MoveCaret(before);
    case Key::kRight:
      return MoveCaret(after);
    case Key::kUp:
      return MoveCaretTo(CaretRow() - 1, CaretX());
    case Key::kDown:
      return MoveCaretTo(CaretRow() + 1, CaretX());
    case Key::kHome:
      return MoveCaret(row.begin);
    case Key::kEnd:
      return MoveCaret(row.begin + row.length);
    case Key::kBackspace:
      return Replace(before, caret_, {});
    case Key::kDelete:
      return Replace(caret_, after, {});
    default:
      return;
  }
}

void Edit::OnCharacter(char16_t character) {
  if (character >= u' ') Replace(caret_, caret_, Text(1, style_.upper_case ? ToUpper(character) : character));
}

}  // namespace wendomarix
