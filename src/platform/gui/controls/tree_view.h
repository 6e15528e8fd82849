#pragma once

#include <vector>

#include "platform/gui/controls/scrolling_rows.h"

namespace wendomarix {

struct TreeItem {
  Text text;
  Surface icon;                   ///< 16 x 16, or empty.
  std::optional<Color> icon_key;  ///< The colour that is left out of the icon.
  int data = 0;                   ///< The owner's.
  bool checked = false;
  bool expanded = false;
  std::vector<TreeItem> children;
};

/// Items that open to show their children, in the order given. At most one is selected.
class TreeView : public ScrollingRows {
 public:
  /// The user has selected another item.
  std::function<void()> on_select;
  /// The user has toggled that item's box.
  std::function<void(TreeItem& item)> on_check;

  void SetCheckBoxes(bool shown) { has_check_boxes_ = shown; }

  /// Nothing is selected afterwards.
  void SetItems(std::vector<TreeItem> items);
  /// Check marks may be changed through this; the next paint shows them.
  std::span<TreeItem> Items() { return items_; }
  std::span<const TreeItem> Items() const { return items_; }

  /// An index outside the top-level items selects nothing.
  void SelectTopLevel(int index);
  /// These two give null when there is none.
  const TreeItem* Selected() const { return selected_; }
  const TreeItem* SelectedParent() const;

 protected:
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int RowHeight() const override;
  void PaintRow(DrawContext& context, int row, const Rect& rect) override;
  void OnStylusDown(Point point) override;
  void OnKeyDown(Key key) override;
  void OnCharacter(char16_t character) override;
  bool IsTabStop() const override { return true; }

 private:
  struct Row {
    TreeItem* item = nullptr;
    const TreeItem* parent = nullptr;
    int depth = 0;
  };

  /// Where the parts of a row begin, from left to right.
  struct Columns {
    int expander = 0;
    int check_box = 0;
    int icon = 0;
    int text = 0;
  };

  void ListRows();
  void AppendRows(std::vector<TreeItem>& items, const TreeItem* parent, int depth);
  Columns ColumnsOf(const Row& row) const;
  std::optional<int> SelectedRow() const;
  void Choose(int row);
  void Expand(int row, bool expanded);
  void ToggleCheck(int row);

  std::vector<TreeItem> items_;
  std::vector<Row> rows_;  ///< The items whose parents are all expanded.
  const TreeItem* selected_ = nullptr;
  bool has_check_boxes_ = false;
  bool has_branches_ = false;
};

}  // namespace wendomarix
