#pragma once

#include "places/avoid/avoid_list.h"
#include "places/avoid/name_entry.h"
#include "places/common/pickers.h"
#include "places/common/place_dialog.h"
#include "route/avoid/avoid_roads_manager.h"

namespace wendomarix {

/// Keeps the roads of the current map that routes are to avoid, in their groups. Changes are saved when it closes.
class CAvoidRoadsDlg : public PlaceDialog {
 public:
  /// With a road it opens on naming that road, and else on the groups.
  CAvoidRoadsDlg(Window* parent, NavigationRequest& request, bool panel_up, std::optional<PickedRoad> road = {});

  bool IsChanged() const { return changed_; }

 private:
  enum class State { kGroups, kNewGroup, kRenameGroup, kRoads, kNewRoad, kEditRoad, kMap };
  enum OwnCommand { kShowGroups = kFirstOwnCommand, kShowRoads, kAdd, kEdit, kDelete, kAvoid, kUse, kSave };

  // avoid_roads_dialog.cpp: what is shown, and the ways between the views.
  void CreateViews() override;
  void LayoutViews(const Rect& client) override;
  Window& VisibleView() override;
  std::vector<CommandButton> BarButtons() const override;
  std::vector<MenuItem> ToolsMenu() const override;
  void HandleCommand(int command) override;
  void OnOk() override;
  void OnCancel() override;
  void OnClosed() override;
  void ShowOnMap() override;
  void ShowInfo() override;
  /// False, after a message, when the road is not found.
  bool LocateSelectedRoad();
  void SetState(State state);
  void ShowRoads();
  void FillGroups();
  void FillRoads();
  void ShowSelectionText();
  void ShowMessage(TextView key);

  // avoid_roads_editing.cpp: the changes of the store.
  void BeginAdd();
  void BeginEdit();
  void BeginNewRoad(PickedRoad road);
  void BeginEntry(State state, TextView prompt_key, TextView name);
  void OnSave();
  /// Gives the typed name to the group or road that is being named. A new road is not added by this.
  void StoreName();
  void LeaveEntry();
  void SetAvoided(bool avoided);
  void AvoidRoadOfUsedGroup();
  void DeleteSelection();
  void MarkChanged() { changed_ = true; }

  bool IsListShown() const { return state_ == State::kGroups || state_ == State::kRoads; }
  bool NamesGroup() const { return state_ == State::kNewGroup || state_ == State::kRenameGroup; }
  bool NamesRoad() const { return state_ == State::kNewRoad || state_ == State::kEditRoad; }
  bool IsEntryShown() const { return NamesGroup() || NamesRoad(); }
  int GroupId() const { return groups_.GetSelectedData(); }
  int RoadId() const { return roads_.GetSelectedData(); }
  bool IsTollGroupSelected() const { return CAvoidRoadsManager::IsTollRoadsGroup(GroupId()); }

  CAvoidRoadsManager store_;
  State state_ = State::kGroups;
  bool changed_ = false;
  std::optional<PickedRoad> new_road_;

  CAvoidListCtrl groups_;
  CAvoidListCtrl roads_;
  AvoidNameEntry entry_;
  MessageStrip message_;
};

}  // namespace wendomarix
