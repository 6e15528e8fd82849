/*
 * Declares a record list with one view besides the map, so the list is always the visible view.
 */
#pragma once

#include "places/common/record_list_dialog.h"

namespace wendomarix {

/// The recent destinations on the current map, newest first.
class CHistoryDlg : public RecordListDialog {
 public:
  CHistoryDlg(Window* parent, NavigationRequest& request, PlaceMode mode);

 private:
  // Numbering starts where the base class's commands end, so HandleCommand can pass on the others
  // without a clash.
  enum OwnCommand { kShowList = kFirstOwnCommand };

  void CreateViews() override;
  void LayoutViews(const Rect& client) override;
  Window& VisibleView() override { return List(); }
  std::vector<MenuItem> ToolsMenu() const override;
  void HandleCommand(int command) override;
  void OnSelectionChanged() override;
  void Navigate() override;
  void ShowInfo() override;
};

}  // namespace wendomarix
