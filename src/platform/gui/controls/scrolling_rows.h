#pragma once

#include "platform/gui/controls/control.h"
#include "platform/gui/controls/scroll_bar.h"

namespace wendomarix {

/// A control that shows rows of one height, with a scroll bar while they do not all fit.
class ScrollingRows : public Control {
 public:
  ScrollingRows();

 protected:
  virtual int RowCount() const = 0;
  virtual int RowHeight() const = 0;
  virtual void PaintRow(DrawContext& context, int row, const Rect& rect) = 0;

  /// To be called when the count or the height of the rows has changed.
  void RowsChanged();
  void ScrollIntoView(int row);
  /// Scrolls as far as there are rows.
  void ScrollBy(int rows) { ScrollTo(TopRow() + rows); }
  int TopRow() const { return scroll_bar_.Position(); }
  /// Those that fit whole; at least 1.
  int VisibleRows() const;
  /// Without the scroll bar.
  Rect RowArea() const;
  Rect RowRect(int row) const;
  std::optional<int> RowAt(Point point) const;

  void PaintControl(DrawContext& context) override;
  void OnSize() override { RowsChanged(); }
  void OnFontChanged() override { RowsChanged(); }

 private:
  void ScrollTo(int top_row);

  ScrollBar scroll_bar_;
};

}  // namespace wendomarix
