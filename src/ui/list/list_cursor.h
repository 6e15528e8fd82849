#pragma once

namespace wendomarix {

/// The selection of a list and the page that shows it: item `top` is in the first row, and the selection in `row`.
struct ListCursor {
  int count = 0;
  int visible_rows = 1;
  int top = -1;  ///< These three are -1 while nothing is selected.
  int row = -1;
  int selection = -1;

  /// Makes the selection `top + row`. False when it had to be repaired in another way, or there are no items.
  bool ValidateSelection();
  /// One step; false at the end of the list.
  bool MoveUp();
  bool MoveDown();
  /// Up to that many steps, upwards when negative. False when nothing moved.
  bool MoveBy(int steps);
  /// Shows the selection in the first row, or the last page where that would leave rows empty.
  void EnsureVisible();
};

/// A key that is held moves a selection faster and faster.
class HeldKey {
 public:
  /// For each key-down: 1 at first, and twice as many after every ten.
  int NextStep();
  void Release() { repeats_ = 0; }

 private:
  int repeats_ = 0;
};

}  // namespace wendomarix
