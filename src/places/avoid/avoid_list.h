#pragma once

#include <vector>

#include "foundation/interface/interface_records.h"
#include "platform/gui/controls/scrolling_rows.h"

namespace wendomarix {

/// A sorted list of groups or of roads, each with a picture that tells whether it is avoided. While it has rows, one of
/// them is selected. An operation on a row that does not exist does nothing.
class CAvoidListCtrl : public ScrollingRows {
 public:
  static constexpr int kNoRow = -1;
  static constexpr std::size_t kMaxTextLength = 258;

  /// The user has selected another row.
  std::function<void()> on_select;

  void Create(Window& parent, const WindowStyle& style);

  /// The new row becomes the selected one.
  void InsertRow(TextView text, int data, bool enabled);
  /// The row above it becomes the selected one.
  void DeleteRow(int row);
  void DeleteAllRows();
  int RowCount() const override { return static_cast<int>(rows_.size()); }

  void SelectRow(int row);
  int GetSelectedRow() const { return selected_; }
  /// These two give `kNoAvoidId` for no row.
  int GetRowData(int row) const;
  int GetSelectedData() const { return GetRowData(selected_); }

  void ShowEnabled(int row, bool enabled);
  /// The row stays where it is.
  void SetRowText(int row, TextView text);

 private:
  struct Row {
    Text text;
    int data = 0;
    bool enabled = false;
  };

  int RowHeight() const override;
  void PaintRow(DrawContext& context, int row, const Rect& rect) override;
  void OnStylusDown(Point point) override;
  void OnKeyDown(Key key) override;
  bool IsTabStop() const override { return true; }

  bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
  void Choose(int row);

  std::vector<Row> rows_;
  int selected_ = kNoRow;
  SkinPiece enabled_picture_;
  SkinPiece disabled_picture_;
};

}  // namespace wendomarix
