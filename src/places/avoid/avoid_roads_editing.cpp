/*
 * Makes the dialog's changes in the store and brings the rows into line with them. BeginAdd and
 * BeginEdit open the name entry through BeginEntry; OnSave takes over what was typed, and
 * LeaveEntry returns to the list it belongs to. An existing item is changed through the selected
 * row, so that row must stay selected until its id has been used. MarkChanged is what later makes
 * the dialog save the store.
 */
#include "places/avoid/avoid_roads_dialog.h"
#include "places/common/place_messages.h"

namespace wendomarix {

void CAvoidRoadsDlg::BeginAdd() {
  if (state_ == State::kGroups) return BeginEntry(State::kNewGroup, u"IDS_NEW_CATEGORY_NAME", {});
  if (state_ != State::kRoads) return;
  if (std::optional<PickedRoad> road = PickRoad(*this)) BeginNewRoad(std::move(*road));
}

void CAvoidRoadsDlg::BeginEdit() {
  if (state_ == State::kGroups) {
    if (const auto name = store_.GetGroupName(GroupId()))
      BeginEntry(State::kRenameGroup, u"IDS_EDIT_CATEGORY_NAME", *name);
  } else if (const auto name = store_.GetRoadName(RoadId())) {
    BeginEntry(State::kEditRoad, u"IDS_EDIT_ITEM", *name);
  }
}

void CAvoidRoadsDlg::BeginNewRoad(PickedRoad road) {
  if (road.city_id < 1 || road.street_id < 1) return;
  BeginEntry(State::kNewRoad, u"IDS_NEW_ITEM_NAME", road.name);
  new_road_ = std::move(road);
  FlushCommandMessages();
}

void CAvoidRoadsDlg::BeginEntry(State state, TextView prompt_key, TextView name) {
  entry_.Begin(GetStdMsgParms(prompt_key), kShowRoads, name);
  entry_.FillGroupChoice(store_, GroupId());
  SetState(state);
}

void CAvoidRoadsDlg::OnSave() {
  if (!IsEntryShown()) return;
  MarkChanged();
  if (entry_.Name().empty()) return ShowMessage(NamesGroup() ? u"IDS_CATEGORY_EMPTY" : u"IDS_ITEM_EMPTY");

  // StoreName passes over a new road, which has no id yet and is added below with its name.
  // FillRoads then lists the selected group again, so a road added or moved to another group is
  // not in the list.
  StoreName();
  if (state_ == State::kNewRoad && new_road_) {
    store_.AddRoad(entry_.ChosenGroup(), new_road_->city_id, new_road_->street_id, entry_.Name());
    FillRoads();
  } else if (state_ == State::kEditRoad && entry_.ChosenGroup() != GroupId()) {
    store_.SetRoadGroup(RoadId(), entry_.ChosenGroup());
    FillRoads();
  }
  LeaveEntry();
}

void CAvoidRoadsDlg::StoreName() {
  const Text name = CutAvoidName(entry_.Name());
  switch (state_) {
    case State::kNewGroup:
      groups_.InsertRow(name, store_.AddGroup(name), true);
      break;
    case State::kRenameGroup:
      store_.RenameGroup(GroupId(), name);
      groups_.SetRowText(groups_.GetSelectedRow(), name);
      break;
    case State::kEditRoad:
      store_.SetRoadName(RoadId(), name);
      roads_.SetRowText(roads_.GetSelectedRow(), name);
      break;
    default:
      return;
  }
  MarkChanged();
}

void CAvoidRoadsDlg::LeaveEntry() { SetState(NamesGroup() ? State::kGroups : State::kRoads); }

void CAvoidRoadsDlg::SetAvoided(bool avoided) {
  if (state_ == State::kGroups && store_.SetGroupEnabled(GroupId(), avoided)) {
    groups_.ShowEnabled(groups_.GetSelectedRow(), avoided);
  } else if (state_ == State::kRoads && store_.SetRoadEnabled(RoadId(), avoided)) {
    roads_.ShowEnabled(roads_.GetSelectedRow(), avoided);
    // An unknown group gives an empty optional, which does not equal false, so this is for a group
    // known to be switched off.
    if (avoided && store_.GetGroupEnabled(GroupId()) == false) AvoidRoadOfUsedGroup();
  } else {
    return;
  }
  MarkChanged();
  UpdateCommandBarButtons();
}

void CAvoidRoadsDlg::AvoidRoadOfUsedGroup() {
  // A road is avoided only while its group is, and switching a group switches all of its roads.
  store_.SetGroupEnabled(GroupId(), true);
  groups_.ShowEnabled(groups_.GetSelectedRow(), true);
  // Avoiding one road of three in a switched-off group thus shows all three as avoided.
  for (int row = 0; row < roads_.RowCount(); ++row) roads_.ShowEnabled(row, true);
}

void CAvoidRoadsDlg::DeleteSelection() {
  const bool on_groups = state_ == State::kGroups;
  CAvoidListCtrl& list = on_groups ? groups_ : roads_;
  const int id = list.GetSelectedData();
  // An empty list has no id, so it asks no question.
  if (id == kNoAvoidId || !AskPlaceQuestion(on_groups ? u"IDS_DELETE_CATEGORY" : u"IDS_DELETE_ITEM")) return;
  if (on_groups) {
    store_.RemoveGroup(id);
  } else {
    store_.RemoveRoad(id);
  }
  list.DeleteRow(list.GetSelectedRow());
  MarkChanged();
  Relayout();
}

}  // namespace wendomarix
