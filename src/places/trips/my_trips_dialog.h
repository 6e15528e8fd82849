#pragma once

#include "places/common/record_list_dialog.h"
#include "platform/gui/controls/tree_view.h"

namespace wendomarix {

class CTripList;

/// Lists the trips, and shows and edits the waypoints of one of them. Every change goes to the trip's file at once.
class CMyTripsDlg : public RecordListDialog {
 public:
  /// Navigate puts the open trip into `driven_trip`, if there is one, with the selected waypoint as the current one.
  CMyTripsDlg(Window* parent, NavigationRequest& request, CTripList* driven_trip = nullptr);

 private:
  enum OwnCommand { kTripsTab = kFirstOwnCommand, kWaypointsTab, kEdit, kAdd, kDelete, kOptimize, kUp, kDown };

  // my_trips_dialog.cpp: the three views.
  void CreateViews() override;
  void LayoutViews(const Rect& client) override;
  Window& VisibleView() override;
  std::vector<CommandButton> BarButtons() const override;
  std::vector<MenuItem> ToolsMenu() const override;
  void HandleCommand(int command) override;
  void OnSelectionChanged() override { ShowSelectedText(); }
  void OnClosed() override;
  void Navigate() override;
  void ShowOnMap() override;
  void ShowTrips();
  void ShowWaypoints();
  void ShowSelectedText();
  void FillTripTree();
  /// Empty when none is selected.
  Text SelectedTrip() const;
  bool IsWaypointListShown() const { return trip_open_ && !IsMapShown(); }

  // trip_editing.cpp: the changes of trips and waypoints.
  void NewTrip();
  void RenameTrip();
  void DeleteTrip();
  /// Nothing when the user cancels or gives no name.
  std::optional<Text> AskTripName();
  void SetCurrentTrip(Text name);
  void AddWaypointFrom();
  void AddWaypoint(AddressRecord record);
  void EditWaypoint();
  /// Lets the user name the waypoint, and gives the trip that it is to lie in; nothing when the user cancels.
  std::optional<Text> AskWaypointProperties(AddressRecord& record);
  /// False, after a message, when it was not stored.
  static bool AppendWaypoint(const AddressRecord& record, TextView trip);
  void OpenTrip(Text name);
  void DeleteWaypoint();
  void MoveWaypoint(int steps);
  void OptimizeWaypoints();

  CTripList* driven_trip_;
  Text trip_name_;
  std::vector<Text> trip_names_;
  bool trip_open_ = false;  ///< The waypoints or the map are shown, not the trips.
  TreeView trip_tree_;
  CButtonBar move_strip_;
};

}  // namespace wendomarix
