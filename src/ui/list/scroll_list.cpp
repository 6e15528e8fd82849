/*
 * Ties the items, the cursor and the scroll bar together into one list window. Keys, stylus and
 * scroll bar change the cursor, then `UpdateScrollPos` repairs it, places the thumb, asks for a
 * repaint and notifies the owner. Whatever changes the number of items must be followed by
 * `UpdateScrollRange`, which hands the new count to the cursor. Fills replace the content and
 * select the first item, while single adds leave the range and the notice to the caller.
 */
#include "ui/list/scroll_list.h"

#include <algorithm>

#include "foundation/interface/fonts.h"
#include "foundation/map_code_page.h"
#include "platform/os/clock.h"
#include "platform/os/code_page.h"

namespace wendomarix {
namespace {

constexpr int kSmallestSide = 4;
constexpr int kScrollRange = 32'000;
constexpr int kLetterPopupSide = 120;
constexpr int kLetterLingerMs = 200;

}  // namespace

bool CScrollList::Create(Window& parent, const Rect& rect, std::function<void()> notify, ListMode mode) {
  mode_ = mode;
  font_ = Font(StyleOf(GetMainFont()));
  row_height_ = font_.Height() + 1;
  notify_ = std::move(notify);
  // `FitToRows` divides by the row height and sets the visible rows, so the font has to be
  // measured before this.
  Window::Create(parent, FitToRows(rect, 1), {.border = true});
  scroll_bar_.on_scroll = [this](ScrollAction action, int position) { OnScroll(action, position); };
  UpdateScrollRange();
  letter_popup_.Create(*this, kLetterPopupSide);
  return true;
}

void CScrollList::Resize(const Rect& rect) {
  Move(FitToRows(rect, 0));
  // For an empty list `EnsureVisible` would turn row from -1 into 0.
  if (GetCount() > 0) cursor_.EnsureVisible();
  UpdateScrollRange();
}

Rect CScrollList::FitToRows(Rect rect, int extra_height) {
  rect = Rect::At(rect.TopLeft(), {std::max(rect.Width(), kSmallestSide), std::max(rect.Height(), kSmallestSide)});
  // With rows of 15 and a height of 100, six rows fit and the height becomes 90 plus the extra. A
  // rectangle lower than one row keeps its height but still counts as one visible row, because the
  // cursor treats zero rows as having no selection.
  const int rows = rect.Height() / row_height_;
  cursor_.visible_rows = std::max(1, rows);
  if (rows > 0) rect.bottom = rect.top + rows * row_height_ + extra_height;
  return rect;
}

void CScrollList::ResetContent() {
  items_ = {};
  // The number of visible rows belongs to the window and outlives the content.
  cursor_ = {.visible_rows = cursor_.visible_rows};
  UpdateScrollRange();
}

bool CScrollList::AddMultiByteItem(int id, std::string_view map_text, IfEmpty if_empty) {
  return Add(ListMode::kMapTexts, id, DecodeCodePage(map_text, GetMapCodePage()), if_empty);
}

bool CScrollList::AddStringItem(int id, TextView text, IfEmpty if_empty) {
  return Add(ListMode::kStrings, id, Text(text), if_empty);
}

bool CScrollList::Add(ListMode mode, int id, Text text, IfEmpty if_empty) {
  if (mode != mode_ || (text.empty() && if_empty == IfEmpty::kRefuse)) return false;
  items_.Add({id, std::move(text)});
  cursor_.count = GetCount();
  // Each add puts the selection back on the first item.
  cursor_.top = cursor_.row = cursor_.selection = 0;
  return true;
}

void CScrollList::FillStreetIds(const std::vector<int>& ids, StreetProvider streets) {
  street_row_texts_ = std::move(streets.row_texts);
  Fill(ListMode::kStreets, ListItems(ids, std::move(streets.base_name)));
}

void CScrollList::Fill(ListMode mode, ListItems items) {
  // The old content goes even when the mode does not fit, which then leaves the list empty.
  ResetContent();
  if (mode != mode_) return;
  items_ = std::move(items);
  UpdateScrollRange();
  SelectFirst();
}

std::optional<int> CScrollList::GetSelectedIndex() const {
  // The cursor holds -1 while nothing is selected, and can point past the end just after a filter
  // has shortened the list.
  if (cursor_.selection < 0 || cursor_.selection >= GetCount()) return std::nullopt;
  return cursor_.selection;
}

std::optional<int> CScrollList::GetSelectedId() const {
  return GetSelectedIndex() ? std::optional(items_.IdAt(cursor_.selection)) : std::nullopt;
}

std::optional<Text> CScrollList::GetSelectedText() const {
  return GetSelectedIndex() ? std::optional(items_.TextAt(cursor_.selection)) : std::nullopt;
}

void CScrollList::Select(int index) {
  if (index < 0 || index >= GetCount()) return;
  cursor_.selection = index;
  cursor_.EnsureVisible();
  UpdateScrollPos();
}

bool CScrollList::SelectId(int id) {
  const std::optional<int> index = items_.IndexOf(id);
  if (index) Select(*index);
  return index.has_value();
}

void CScrollList::MoveBy(int steps) {
  // The cursor reports an empty list as moved, so the count is tested first. A move that is
  // stopped at either end notifies nobody.
  if (GetCount() > 0 && cursor_.MoveBy(steps)) UpdateScrollPos();
}

void CScrollList::UpdateScrollPos() {
  cursor_.ValidateSelection();
  // Spreads the selection over the whole range: item 5 of 0 to 10 gives 16000. The lower limit of
  // 1 avoids a division by zero when there is a single item.
  scroll_bar_.SetPosition(
      static_cast<int>(static_cast<double>(cursor_.selection) / std::max(1, GetCount() - 1) * kScrollRange));
  Invalidate();
  if (notify_) notify_();
}

void CScrollList::UpdateScrollRange() {
  cursor_.count = GetCount();
  scroll_bar_.SetRange(GetCount() > 0 ? kScrollRange : 0);
  Invalidate();
}

bool CScrollList::SelectPrefix(TextView text) {
  const std::optional<int> index = FindPrefix(text);
  Invalidate();
  if (index) Select(*index);
  return index.has_value();
}

char16_t CScrollList::NextLetterGroup() {
  return GetSelectedIndex() ? SelectGroup(items_.NextLetterGroup(cursor_.selection)) : 0;
}

char16_t CScrollList::PrevLetterGroup() {
  return GetCount() > 0 ? SelectGroup(items_.PrevLetterGroup(GetSelectedIndex().value_or(0))) : 0;
}

char16_t CScrollList::SelectGroup(int first_index) {
  // Read first: the owner may refill the list when it is notified.
  const char16_t initial = items_.InitialAt(first_index);
  Select(first_index);
  return initial;
}

bool CScrollList::Filter(TextView text) {
  // An index means another item once the filter changes, so the selection is carried over by its
  // id.
  const std::optional<int> selected_id = GetSelectedId();
  items_.Filter(text);
  UpdateScrollRange();
  if (!selected_id || !SelectId(*selected_id)) SelectFirst();
  return IsFiltered();
}

void CScrollList::RestoreFilter(std::optional<int> reselect_id) {
  if (!IsFiltered()) return;
  items_.RestoreFilter();
  UpdateScrollRange();
  if (reselect_id) SelectId(*reselect_id);
}

void CScrollList::OnStylusMove(Point point) {
  const int row = point.y / row_height_;
  // This equals `top + row`: with selection 12 in row 2, a touch on row 5 means item 15. Only the
  // row is set below; `UpdateScrollPos` derives the selection from it.
  const int index = cursor_.selection + row - cursor_.row;
  if (GetCount() < 2 || row == cursor_.row || index < 0 || index >= GetCount()) return;
  cursor_.row = row;
  UpdateScrollPos();
}

void CScrollList::OnScroll(ScrollAction action, int position) {
  if (GetCount() < 2) return;
  switch (action) {
    case ScrollAction::kLineUp:
      return MoveBy(-1);
    case ScrollAction::kLineDown:
      return MoveBy(1);
    case ScrollAction::kPageUp:
      return PageUp();
    case ScrollAction::kPageDown:
      return PageDown();
    case ScrollAction::kThumb:
      // The reverse of the sum in `UpdateScrollPos`, less the current selection, since `MoveBy`
      // takes a distance: position 16000 among 11 items is item 5.
      return MoveBy(static_cast<int>(static_cast<double>(position) / kScrollRange * (GetCount() - 1)) -
                    cursor_.selection);
  }
}

void CScrollList::HandleKeyDown(Key key) {
  if (GetCount() < 2) return;
  // Left and right count as repeats too, until a key is released.
  const int step = held_key_.NextStep();
  if (key == Key::kUp) MoveBy(-step);
  if (key == Key::kDown) MoveBy(step);
  if (letter_jumps && (key == Key::kLeft || key == Key::kRight)) {
    // The jump runs first and gives the letter to show; 0 shows nothing.
    letter_popup_.ShowLetter(key == Key::kLeft ? PrevLetterGroup() : NextLetterGroup());
    UpdateScrollPos();
  }
}

void CScrollList::HandleKeyUp(Key key) {
  held_key_.Release();
  if ((key != Key::kLeft && key != Key::kRight) || !letter_popup_.IsVisible()) return;
  // The list must be painted before the wait, or the new selection would appear only after it. The
  // popup's timer cannot hide the letter during the sleep, so it is hidden by hand.
  Update();
  Sleep(kLetterLingerMs);
  letter_popup_.Hide();
}

}  // namespace wendomarix
