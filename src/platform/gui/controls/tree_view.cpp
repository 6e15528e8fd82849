#include "platform/gui/controls/tree_view.h"

#include <algorithm>
#include <array>

#include "platform/gui/controls/button.h"

namespace wendomarix {
namespace {

constexpr int kIconSide = 16;
constexpr int kPadding = 4;
/// The width of the expander, and how far children stand right of their parent.
constexpr int kIndent = 18;

void DrawExpander(DrawContext& context, Point centre, bool expanded) {
  constexpr std::array<Point, 3> kPointingRight{{{-2, -4}, {2, 0}, {-2, 4}}};
  constexpr std::array<Point, 3> kPointingDown{{{-4, -2}, {0, 2}, {4, -2}}};
  std::array<Point, 3> corners = expanded ? kPointingDown : kPointingRight;
  for (Point& corner : corners) corner = corner + centre;
  context.SetPen({theme::kAccent});
  context.SetBrush({theme::kAccent});
  context.DrawPolygon(corners);
}

}  // namespace

void TreeView::SetItems(std::vector<TreeItem> items) {
  items_ = std::move(items);
  selected_ = nullptr;
  has_branches_ = std::ranges::any_of(items_, [](const TreeItem& item) { return !item.children.empty(); });
  ListRows();
}

void TreeView::SelectTopLevel(int index) {
  selected_ = index >= 0 && index < std::ssize(items_) ? &items_[index] : nullptr;
  ScrollIntoView(SelectedRow().value_or(0));
}

const TreeItem* TreeView::SelectedParent() const {
  const std::optional<int> row = SelectedRow();
  return row ? rows_[*row].parent : nullptr;
}

void TreeView::ListRows() {
  rows_.clear();
  AppendRows(items_, nullptr, 0);
  RowsChanged();
}

void TreeView::AppendRows(std::vector<TreeItem>& items, const TreeItem* parent, int depth) {
  for (TreeItem& item : items) {
    rows_.push_back({&item, parent, depth});
    if (item.expanded) AppendRows(item.children, &item, depth + 1);
  }
}

std::optional<int> TreeView::SelectedRow() const {
  const auto row = std::ranges::find(rows_, selected_, &Row::item);
  return row == rows_.end() ? std::nullopt : std::optional(static_cast<int>(row - rows_.begin()));
}

int TreeView::RowHeight() const { return std::max(GetFont().Height(), kIconSide) + kPadding; }

TreeView::Columns TreeView::ColumnsOf(const Row& row) const {
  Columns columns{.expander = row.depth * kIndent};
  columns.check_box = columns.expander + (has_branches_ ? kIndent : kPadding);
  columns.icon = columns.check_box + (has_check_boxes_ ? kCheckBoxSide + kPadding : 0);
  columns.text = columns.icon + (row.item->icon.IsEmpty() ? 0 : kIconSide + kPadding);
  return columns;
}

void TreeView::PaintRow(DrawContext& context, int row, const Rect& rect) {
  const TreeItem& item = *rows_[row].item;
  const Columns columns = ColumnsOf(rows_[row]);
  const int middle = rect.Centre().y;
  if (&item == selected_) context.FillRect(rect, theme::kAccentPale);
  const Rect text_rect{columns.text, rect.top, rect.right, rect.bottom};
  context.DrawText(ShortenToWidth(GetFont(), item.text, text_rect.Width()), text_rect, {.centre_vertically = true});
  context.Blit({columns.icon, middle - kIconSide / 2}, item.icon, item.icon_key);
  if (has_check_boxes_) DrawCheckBox(context, {columns.check_box, middle - kCheckBoxSide / 2}, item.checked);
  if (!item.children.empty()) DrawExpander(context, {columns.expander + kIndent / 2, middle}, item.expanded);
}

void TreeView::OnStylusDown(Point point) {
  SetFocus();
  const std::optional<int> row = RowAt(point);
  if (!row) return;
  const TreeItem& item = *rows_[*row].item;
  const Columns columns = ColumnsOf(rows_[*row]);
  if (!item.children.empty() && point.x < columns.check_box) return Expand(*row, !item.expanded);
  if (has_check_boxes_ && point.x >= columns.check_box && point.x < columns.icon) return ToggleCheck(*row);
  Choose(*row);
}

void TreeView::OnKeyDown(Key key) {
  const std::optional<int> row = SelectedRow();
  if (key == Key::kUp) Choose(row ? *row - 1 : 0);
  if (key == Key::kDown) Choose(row ? *row + 1 : 0);
  if (row && (key == Key::kLeft || key == Key::kRight)) Expand(*row, key == Key::kRight);
}

void TreeView::OnCharacter(char16_t character) {
  const std::optional<int> row = SelectedRow();
  if (row && has_check_boxes_ && character == u' ') ToggleCheck(*row);
}

void TreeView::Choose(int row) {
  if (row < 0 || row >= RowCount() || rows_[row].item == selected_) return;
  selected_ = rows_[row].item;
  ScrollIntoView(row);
  if (on_select) on_select();
}

void TreeView::Expand(int row, bool expanded) {
  TreeItem& item = *rows_[row].item;
  item.expanded = expanded;
  ListRows();
  if (expanded) ScrollIntoView(row + static_cast<int>(item.children.size()));
  ScrollIntoView(row);
  // A selection that has just been folded away moves up to the item that holds it.
  if (selected_ && !SelectedRow()) Choose(row);
}

void TreeView::ToggleCheck(int row) {
  TreeItem& item = *rows_[row].item;
  item.checked = !item.checked;
  Invalidate();
  if (on_check) on_check(item);
}

}  // namespace wendomarix
