#include "platform/gui/controls/scrolling_rows.h"

#include <algorithm>

namespace wendomarix {

ScrollingRows::ScrollingRows() {
  scroll_bar_.on_scroll = [this](ScrollAction action, int position) {
    ScrollTo(scroll_bar_.PositionAfter(action, position));
  };
}

void ScrollingRows::RowsChanged() {
  scroll_bar_.DockIn(*this);
  scroll_bar_.SetRange(RowCount() - VisibleRows(), VisibleRows());
  scroll_bar_.SetVisible(RowCount() > VisibleRows());
  Invalidate();
}

void ScrollingRows::ScrollIntoView(int row) { ScrollTo(std::clamp(TopRow(), row - VisibleRows() + 1, row)); }

void ScrollingRows::ScrollTo(int top_row) {
  scroll_bar_.SetPosition(top_row);
  Invalidate();
}

int ScrollingRows::VisibleRows() const { return std::max(1, ClientRect().Height() / RowHeight()); }

Rect ScrollingRows::RowArea() const {
  Rect area = ClientRect();
  if (RowCount() > VisibleRows()) area.right -= ScrollBar::kWidth;
  return area;
}

Rect ScrollingRows::RowRect(int row) const {
  return Rect::At(0, (row - TopRow()) * RowHeight(), RowArea().Width(), RowHeight());
}

std::optional<int> ScrollingRows::RowAt(Point point) const {
  const int row = TopRow() + point.y / RowHeight();
  if (!RowArea().Contains(point) || row >= RowCount()) return std::nullopt;
  return row;
}

void ScrollingRows::PaintControl(DrawContext& context) {
  for (int row = TopRow(); row < RowCount() && RowRect(row).top < ClientRect().bottom; ++row) {
    const ScopedDrawState saved(context);
    PaintRow(context, row, RowRect(row));
  }
}

}  // namespace wendomarix
