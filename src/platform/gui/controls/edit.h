#pragma once

#include "platform/gui/controls/scrolling_rows.h"

namespace wendomarix {

struct EditStyle {
  bool multi_line = false;  ///< Wraps its words, and scrolls when they do not fit.
  bool read_only = false;
  bool upper_case = false;
  std::size_t max_length = 30'000;  ///< Limits typing, not `SetText`.
};

/// A text box. Create it with a border unless it should blend into the page.
class Edit : public ScrollingRows {
 public:
  /// Both run inside the change, also when the program makes it.
  std::function<void()> on_change;
  std::function<void()> on_focus;

  explicit Edit(const EditStyle& style = {}) : style_(style) {}

  void SetEditStyle(const EditStyle& style);
  /// Shows the text from its beginning and puts the caret at its end.
  void SetText(TextView text) override;

 protected:
  virtual void OnChange();

  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int RowHeight() const override;
  void PaintRow(DrawContext& context, int row, const Rect& rect) override;
  void OnSize() override { BreakRows(); }
  void OnFontChanged() override { BreakRows(); }
  void OnFocus(bool focused) override;
  void OnStylusDown(Point point) override;
  void OnKeyDown(Key key) override;
  void OnCharacter(char16_t character) override;
  bool IsTabStop() const override { return !style_.read_only; }

 private:
  struct Row {
    std::size_t begin = 0;
    std::size_t length = 0;
  };

  void BreakRows();
  TextView RowText(int row) const { return TextView(GetText()).substr(rows_[row].begin, rows_[row].length); }
  int CaretRow() const;
  int CaretX() const;
  void MoveCaret(std::size_t index);
  void MoveCaretTo(int row, int x);
  /// Puts `with` in place of that part of the text, or of all when it is selected.
  void Replace(std::size_t begin, std::size_t end, TextView with);

  EditStyle style_;
  std::vector<Row> rows_{Row{}};
  std::size_t caret_ = 0;
  int scroll_x_ = 0;
};

}  // namespace wendomarix
