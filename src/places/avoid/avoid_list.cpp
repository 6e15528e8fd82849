/*
 * Holds the rows of one list in memory, sorted without regard to case as they are inserted, and
 * paints each with its picture and text. Code selects through SelectRow, which does not call
 * on_select; the stylus and the arrow keys go through Choose, which selects and then calls it.
 * Both rely on the index in selected_, so the methods that remove rows reset it before
 * RowsChanged.
 */
#include "places/avoid/avoid_list.h"

#include <algorithm>

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "route/avoid/avoid_records.h"

namespace wendomarix {
namespace {

constexpr int kPictureSide = 16;
constexpr int kPadding = 4;

}  // namespace

void CAvoidListCtrl::Create(Window& parent, const WindowStyle& style) {
  enabled_picture_ = LoadStdBitmap(u"ENABLED");
  disabled_picture_ = LoadStdBitmap(u"DISABLED");
  SetMainFont(*this);
  Window::Create(parent, {}, style);
}

void CAvoidListCtrl::InsertRow(TextView text, int data, bool enabled) {
  text = text.substr(0, kMaxTextLength);
  // The row goes before the first one that sorts after it, so equal names stay in the order of
  // their insertion. Cutting the text beforehand makes the comparison use what is stored.
  const auto after = std::ranges::find_if(rows_, [&](const Row& row) { return LessNoCase(text, row.text); });
  const auto inserted = rows_.insert(after, {Text(text), data, enabled});
  RowsChanged();
  SelectRow(static_cast<int>(inserted - rows_.begin()));
}

void CAvoidListCtrl::DeleteRow(int row) {
  if (!HasRow(row)) return;
  rows_.erase(rows_.begin() + row);
  selected_ = kNoRow;
  RowsChanged();
  // Deleting row 3 selects row 2, and deleting row 0 selects the new row 0. When no row is left,
  // SelectRow refuses and the selection stays kNoRow.
  SelectRow(std::max(row - 1, 0));
}

void CAvoidListCtrl::DeleteAllRows() {
  rows_.clear();
  selected_ = kNoRow;
  RowsChanged();
}

void CAvoidListCtrl::SelectRow(int row) {
  if (!HasRow(row)) return;
  selected_ = row;
  ScrollIntoView(row);
}

int CAvoidListCtrl::GetRowData(int row) const { return HasRow(row) ? rows_[row].data : kNoAvoidId; }

void CAvoidListCtrl::ShowEnabled(int row, bool enabled) {
  if (!HasRow(row)) return;
  rows_[row].enabled = enabled;
  Invalidate();
}

void CAvoidListCtrl::SetRowText(int row, TextView text) {
  if (!HasRow(row)) return;
  rows_[row].text = text.substr(0, kMaxTextLength);
  ScrollIntoView(row);
}

int CAvoidListCtrl::RowHeight() const { return std::max(MeasureText(GetFont(), u" ").height, kPictureSide) + kPadding; }

void CAvoidListCtrl::PaintRow(DrawContext& context, int row, const Rect& rect) {
  const SkinPiece& piece = rows_[row].enabled ? enabled_picture_ : disabled_picture_;
  context.Blit({rect.left + kPadding, rect.Centre().y - kPictureSide / 2}, piece.picture, piece.KeyColor());

  // The pictures are smoothed towards white, so the selection begins behind them.
  Rect text_rect = rect;
  text_rect.left += kPadding + kPictureSide + kPadding;
  if (row == selected_) context.FillRect(text_rect, theme::kAccentPale);
  text_rect.left += kPadding;
  context.DrawText(rows_[row].text, text_rect, {.centre_vertically = true});
}

void CAvoidListCtrl::OnStylusDown(Point point) {
  SetFocus();
  Choose(RowAt(point).value_or(kNoRow));
}

void CAvoidListCtrl::OnKeyDown(Key key) {
  if (key == Key::kUp) Choose(selected_ - 1);
  if (key == Key::kDown) Choose(selected_ + 1);
}

void CAvoidListCtrl::Choose(int row) {
  // The arrow keys may step to -1 or past the last row and a tap may miss the rows; all of these
  // end here, and so does a tap on the selected row.
  if (!HasRow(row) || row == selected_) return;
  SelectRow(row);
  if (on_select) on_select();
}

}  // namespace wendomarix
