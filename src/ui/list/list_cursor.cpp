/*
 * Selection arithmetic without any drawing. Each move first runs `ValidateSelection`, so it starts
 * from a state where `selection` equals `top + row`.
 */
#include "ui/list/list_cursor.h"

#include <algorithm>
#include <cstdlib>

namespace wendomarix {

bool ListCursor::ValidateSelection() {
  if (count <= 0 || visible_rows <= 0) {
    top = row = selection = -1;
    return false;
  }
  if (row < 0 || row >= visible_rows || selection < 0 || selection >= count || top < 0 || top >= count) {
    top = row = selection = 0;
    return false;
  }
  // After the list has shrunk, `top + row` can pass its end: with count 5, top 3 and row 4, row
  // becomes 1 and the selection 4.
  const bool in_list = top + row < count;
  row = std::min(row, count - top - 1);
  selection = top + row;
  return in_list;
}

bool ListCursor::MoveUp() {
  // A repair counts as the move.
  if (!ValidateSelection()) return true;
  if (selection == 0) return false;
  --(row > 0 ? row : top);
  --selection;
  return true;
}

bool ListCursor::MoveDown() {
  if (!ValidateSelection()) return true;
  if (selection + 1 == count) return false;
  ++(row + 1 < visible_rows ? row : top);
  ++selection;
  return true;
}

bool ListCursor::MoveBy(int steps) {
  int taken = 0;
  while (taken < std::abs(steps) && (steps < 0 ? MoveUp() : MoveDown())) ++taken;
  return taken > 0;
}

void ListCursor::EnsureVisible() {
  // With 10 items, 4 rows and selection 8, top becomes 6 and row 2.
  top = std::min(selection, std::max(0, count - visible_rows));
  row = selection - top;
}

int HeldKey::NextStep() {
  constexpr int kRepeatsPerDoubling = 10;
  constexpr int kMostDoublings = 30;
  // Calls one to nine give 1, the tenth gives 2; the cap keeps the shift inside an int.
  return 1 << std::min(++repeats_ / kRepeatsPerDoubling, kMostDoublings);
}

}  // namespace wendomarix
