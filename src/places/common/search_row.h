#pragma once

#include "ui/button_bar.h"
#include "ui/notify_edit.h"

namespace wendomarix {

class CScrollList;

/// The text box and the search button that stand between a list and the input panel while that is up.
class SearchRow {
 public:
  /// It starts hidden. `on_typed` runs inside each change by the user; the button posts its command to the parent.
  void Create(Window& parent, int search_command, std::function<void()> on_typed);

  /// Puts the list into `area` and gives it the focus. While the input panel is up, the row takes the bottom of the
  /// area and the focus, and starts empty.
  void LayOutWith(CScrollList& list, const Rect& area, int row_height);
  void Hide();

  /// In upper case.
  const Text& GetText() const { return box_.GetText(); }
  CNotifyEdit& Box() { return box_; }

  /// Keeps the list's items that contain the text. An empty text does nothing.
  void Filter(CScrollList& list) const;

 private:
  CNotifyEdit box_;
  CButtonBar button_;
};

}  // namespace wendomarix
