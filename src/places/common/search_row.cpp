/*
 * Shows a text box and a search button under a list while the input panel is up, and gives the
 * list the whole area otherwise. LayOutWith chooses between the two, so it has to run again when
 * the panel changes.
 */
#include "places/common/search_row.h"

#include "places/common/place_strips.h"
#include "platform/gui/screen.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {

void SearchRow::Create(Window& parent, int search_command, std::function<void()> on_typed) {
  button_.Create(parent, {}, {.visible = false, .border = true});
  AddSkinPiece(button_, u"DLG_ADDRESS_BUTTON_SEARCH", BarSide::kLeft, search_command);
  button_.SetTapAnywhere(true);
  box_.Create(parent, std::move(on_typed), {.upper_case = true});
  box_.Hide();
}

void SearchRow::LayOutWith(CScrollList& list, const Rect& area, int row_height) {
  list.Show();
  if (!IsInputPanelUp()) {
    Hide();
    list.Resize(area);
    list.SetFocus();
    return;
  }
  // Neighbours share a border. For an area ending at 240, 200 and a row height of 20, the row
  // starts at 181 and the list ends at 182; the button starts at 218 and the box ends at 219.
  const int top = area.bottom - row_height + 1;
  const int button_left = area.right - row_height - 2;
  list.Resize({area.left, area.top, area.right, top + 1});
  box_.Move({area.left - 1, top, button_left + 1, area.bottom});
  box_.Show();
  box_.SetTextQuiet({});
  box_.SetFocus();
  button_.Move({button_left, top, area.right, area.bottom});
  button_.Show();
}

void SearchRow::Hide() {
  box_.Hide();
  button_.Hide();
}

void SearchRow::Filter(CScrollList& list) const {
  if (GetText().empty()) return;
  const WaitCursor wait_cursor;
  list.Filter(GetText());
}

}  // namespace wendomarix
