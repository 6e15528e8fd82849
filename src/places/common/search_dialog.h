#pragma once

#include "places/common/place_dialog.h"
#include "places/common/search_row.h"

namespace wendomarix {

/// A place dialog with a list that is searched by typing, and a map that does not pan. It follows the vehicle in every
/// view, and remembers whether its list had the input panel up.
class SearchDialog : public PlaceDialog {
 protected:
  using PlaceDialog::PlaceDialog;

  /// Creates the search row and starts to follow the vehicle.
  void CreateSearchViews(int filter_command);
  /// Selects the first row that begins with the text.
  virtual void OnTyped(TextView text) = 0;
  /// The state that the input panel is given again shortly after the dialog has opened.
  virtual bool OpensWithPanelUp() = 0;

  /// For as long as a dialog with a map of its own runs.
  void WithoutFollowing(const std::function<void()>& run);

  /// Shows the list under both strips, with the search row while the input panel is up.
  void LayOutSearchedList(CScrollList& list) { search_row_.LayOutWith(list, BelowStrips(2), CaptionHeight()); }
  /// Where typing should go.
  Window& SearchBoxOr(Window& view) { return search_row_.Box().IsVisible() ? search_row_.Box() : view; }
  SearchRow& Row() { return search_row_; }

  /// Notes the input panel's state as the one that the list comes back with.
  void RememberPanel() { SipShown() = IsInputPanelUp(); }

 private:
  void OnTimer(int id) override;

  SearchRow search_row_;
  int ticks_ = 0;
};

}  // namespace wendomarix
