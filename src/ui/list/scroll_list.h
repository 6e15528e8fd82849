#pragma once

#include <string_view>

#include "platform/gui/controls/scroll_bar.h"
#include "ui/list/letter_popup.h"
#include "ui/list/list_cursor.h"
#include "ui/list/list_items.h"

namespace wendomarix {

/// What a list holds. An operation for another kind leaves the list as it is, or empty.
enum class ListMode { kMapTexts, kStrings, kStreets };

struct StreetRowTexts {
  Text main;
  Text left_column;
};

/// How a list of street ids gets its texts, row by row as it needs them.
struct StreetProvider {
  ListItems::TextSource base_name;  ///< What is searched and filtered.
  std::function<StreetRowTexts(int id)> row_texts;
};

struct DistanceColumn {
  std::function<double(int id)> distance_of;
  Text unit;  ///< Appended to distances below 100.
};

/// Distances below 9 are rounded up, so that nothing seems to be 0 away.
Text DistanceColumnText(double distance, TextView unit);

/// The list of every search screen: one line of text a row, exactly one selected item, and an optional left column.
class CScrollList : public Window {
 public:
  enum class IfEmpty { kAdd, kRefuse };

  /// The left and right keys jump from one initial to the next.
  bool letter_jumps = true;
  bool row_numbers = false;
  /// Takes the place of the row numbers.
  std::optional<DistanceColumn> distances;

  /// The height is cut to whole rows. `notify` runs inside each move of the selection and each `Select...` and fill,
  /// also when the selection stays the same.
  bool Create(Window& parent, const Rect& rect, std::function<void()> notify, ListMode mode);
  void Resize(const Rect& rect);
  int GetWindowHeight() const { return Exists() ? Bounds().Height() : 0; }

  void ResetContent();
  /// Nobody is notified, so a run of adds ends with `UpdateScrollRange` and a `Select...`.
  bool AddMultiByteItem(int id, std::string_view map_text, IfEmpty if_empty);
  bool AddStringItem(int id, TextView text, IfEmpty if_empty);
  /// These replace the content and select the first item: strings, names from the map, and streets.
  void AdoptItems(std::vector<ListItem> items) { Fill(ListMode::kStrings, ListItems(std::move(items))); }
  void FillNames(std::vector<ListItem> items) { Fill(ListMode::kMapTexts, ListItems(std::move(items))); }
  void FillStreetIds(const std::vector<int>& ids, StreetProvider streets);

  int GetCount() const { return items_.Count(); }
  std::optional<int> GetSelectedIndex() const;
  std::optional<int> GetSelectedId() const;
  std::optional<Text> GetSelectedText() const;

  /// An index outside the list does nothing.
  void Select(int index);
  void SelectFirst() { Select(0); }
  void SelectLast() { Select(GetCount() - 1); }
  bool SelectId(int id);
  /// These two notify nobody.
  bool MoveUp() { return cursor_.MoveUp(); }
  bool MoveDown() { return cursor_.MoveDown(); }
  void PageUp() { MoveBy(1 - cursor_.visible_rows); }
  void PageDown() { MoveBy(cursor_.visible_rows - 1); }
  /// Repaints and notifies.
  void UpdateScrollPos();
  void UpdateScrollRange();

  std::optional<int> FindPrefix(TextView text) const { return items_.FindPrefix(text); }
  bool SelectPrefix(TextView text);
  /// Both select the first item of that group and give its initial; 0 when there is none.
  char16_t NextLetterGroup();
  char16_t PrevLetterGroup();

  /// Keeps the items that contain the text, and the selection if it is among them. False, with all items back, when
  /// none does.
  bool Filter(TextView text);
  /// Brings all items back, and selects that id among them.
  void RestoreFilter(std::optional<int> reselect_id = std::nullopt);
  bool IsFiltered() const { return items_.IsFiltered(); }

  /// For a dialog that keeps the focus and passes its keys on.
  void HandleKeyDown(Key key);
  void HandleKeyUp(Key key);

 protected:
  void OnPaint(DrawContext& context) override;
  void OnSize() override { scroll_bar_.DockIn(*this); }
  void OnStylusDown(Point point) override { OnStylusMove(point); }
  void OnStylusMove(Point point) override;
  void OnKeyDown(Key key) override { HandleKeyDown(key); }
  void OnKeyUp(Key key) override { HandleKeyUp(key); }
  bool WantsAllKeys() const override { return true; }

 private:
  /// Sets the number of visible rows, and gives the rectangle that holds them with `extra_height` more.
  Rect FitToRows(Rect rect, int extra_height);
  bool Add(ListMode mode, int id, Text text, IfEmpty if_empty);
  void Fill(ListMode mode, ListItems items);
  char16_t SelectGroup(int first_index);
  void MoveBy(int steps);
  void OnScroll(ScrollAction action, int position);
  void PaintRow(DrawContext& context, int row) const;
  int LeftColumnWidth() const;

  ListMode mode_ = ListMode::kMapTexts;
  ListItems items_;
  std::function<StreetRowTexts(int id)> street_row_texts_;
  ListCursor cursor_;
  std::function<void()> notify_;
  Font font_;
  int row_height_ = 1;
  HeldKey held_key_;
  ScrollBar scroll_bar_;
  CLetterPopupWnd letter_popup_;
};

}  // namespace wendomarix
