/*
 * Drives the dialog as a set of states: state_ decides which list, entry or map is seen and which
 * buttons and menu items are offered. Commands come in through HandleCommand and change the view
 * through SetState, while LayoutViews shows and hides the controls to match. The selected rows of
 * the two lists supply the ids for the store, so the roads shown are those of the group selected
 * in the other list. The store is read when the dialog is constructed and written back in OnClosed
 * if something was changed.
 */
#include "places/avoid/avoid_roads_dialog.h"

#include "display/map_canvas.h"
#include "guidance/avoided_roads.h"
#include "places/avoid/avoided_road.h"
#include "places/common/place_messages.h"

namespace wendomarix {
namespace {

enum BarImage { kAddImage, kAvoidImage, kAcceptImage, kToolsImage, kBackImage };

TextView MessageKey(RoadLocation failure) {
  switch (failure) {
    case RoadLocation::kBadCity:
      return u"IDS_STREETCITY_MSG2";
    case RoadLocation::kStreetNotOnMap:
      return u"IDS_STREETZIP_MSG7";
    case RoadLocation::kBadStreet:
      return u"IDS_STREETCITY_MSG7";
    default:
      return u"IDS_ITEM_EMPTY";
  }
}

}  // namespace

CAvoidRoadsDlg::CAvoidRoadsDlg(Window* parent, NavigationRequest& request, bool panel_up,
                               std::optional<PickedRoad> road)
    : PlaceDialog(parent, request, {.bar_images = u"COMMANDBAR_ROUTE_MANAGEMENT", .panel_up = panel_up}),
      store_(LoadAvoidedRoads(*request.query_map)),
      new_road_(std::move(road)) {}

void CAvoidRoadsDlg::CreateViews() {
  Preview().Markers().Show(Marker::kStreet);
  groups_.Create(*this, {.border = true});
  groups_.on_select = [this] { UpdateCommandBarButtons(); };
  roads_.Create(*this, {.border = true});
  roads_.on_select = [this] {
    ShowSelectionText();
    UpdateCommandBarButtons();
  };
  entry_.Create(*this, kSave, kCancel);
  message_.Create(*this, {}, {.visible = false, .border = true});

  // A new road needs a group of the user's to go into. The default one is added before FillGroups
  // runs, so that it gets a row and can be selected.
  if (new_road_ && store_.GetFirstUserGroupId() == kNoAvoidId) store_.AddDefaultGroup();
  FillGroups();
  if (!new_road_) return;
  // Leaving the naming of a road leads to the roads view, so that list is filled beforehand. The
  // road is passed as a copy, since BeginNewRoad assigns to new_road_ itself.
  FillRoads();
  BeginNewRoad(*new_road_);
}

void CAvoidRoadsDlg::LayoutViews(const Rect& client) {
  const bool on_groups = state_ == State::kGroups;
  Tabs().SetTabs({{u"BTN_TXT_RESTRICTIONS", kShowGroups, on_groups ? TabLook::kActive : TabLook::kLink},
                  {u"BTN_TXT_ITEMS", kShowRoads, on_groups ? TabLook::kLink : TabLook::kActive, kShowRoads}});
  Tabs().SetVisible(!IsEntryShown());
  Info().SetVisible(state_ == State::kRoads || state_ == State::kMap);
  ShowSelectionText();
  message_.Move(StripRect(0));

  groups_.Move(BelowStrips(1));
  groups_.SetVisible(on_groups);
  roads_.Move(BelowStrips(2));
  roads_.SetVisible(state_ == State::kRoads);

  using Shown = AvoidNameEntry::Shown;
  const Shown without_group = NamesGroup() ? Shown::kName : Shown::kNothing;
  entry_.Layout(client, CaptionHeight(), NamesRoad() ? Shown::kNameAndGroup : without_group);
}

Window& CAvoidRoadsDlg::VisibleView() {
  if (IsEntryShown()) return entry_.NameEdit();
  return state_ == State::kGroups ? groups_ : roads_;
}

std::vector<CommandButton> CAvoidRoadsDlg::BarButtons() const {
  const auto button = [](int command, TextView key, BarImage image) {
    return CommandButton{command, GetStdMsgParms(key), image};
  };
  if (state_ == State::kMap) return {button(kShowRoads, u"BTN_TXT_BACK", kBackImage)};
  if (IsEntryShown())
    return {button(kSave, u"BTN_TXT_SAVE", kAcceptImage), button(kCancel, u"BTN_TXT_CANCEL", kBackImage)};

  const bool on_groups = state_ == State::kGroups;
  std::vector<CommandButton> buttons;
  // Roads cannot be added to the toll group, but a new group can be added whichever group is
  // selected.
  if (on_groups || !IsTollGroupSelected()) buttons.push_back(button(kAdd, u"IDS_COMMANDBAR_TOOLS_ADD", kAddImage));
  const std::optional<bool> avoided = on_groups ? store_.GetGroupEnabled(GroupId()) : store_.GetRoadEnabled(RoadId());
  if (!avoided) return buttons;
  buttons.push_back(*avoided ? button(kUse, u"IDS_USE", kAcceptImage)
                             : button(kAvoid, u"IDS_TOOLBAR_MAIN_AVOID", kAvoidImage));
  // For the toll group itself ToolsMenu would be empty; for a toll road it still holds the item
  // that shows it.
  if (!on_groups || !IsTollGroupSelected()) buttons.push_back(ToolsButton(kToolsImage));
  return buttons;
}

std::vector<MenuItem> CAvoidRoadsDlg::ToolsMenu() const {
  std::vector<MenuItem> items;
  if (!IsTollGroupSelected())
    items = {{kEdit, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_EDIT")}, {kDelete, GetStdMsgParms(u"BTN_TXT_DELETE")}};
  if (state_ == State::kRoads) items.push_back({kShow, GetStdMsgParms(u"BTN_TXT_SHOW")});
  return items;
}

void CAvoidRoadsDlg::HandleCommand(int command) {
  switch (command) {
    case kShowGroups:
      return SetState(State::kGroups);
    case kShowRoads:
      return ShowRoads();
    case kAdd:
      return BeginAdd();
    case kEdit:
      return BeginEdit();
    case kDelete:
      return DeleteSelection();
    case kAvoid:
    case kUse:
      return SetAvoided(command == kAvoid);
    case kSave:
      return OnSave();
    default:
      return PlaceDialog::HandleCommand(command);
  }
}

// Closes the dialog from a list, and from an entry or the map goes back to a list. In an entry it
// keeps a typed name, but does not add a new road or move one to another group; those happen in
// OnSave.
void CAvoidRoadsDlg::OnOk() {
  if (IsListShown()) return PlaceDialog::OnOk();
  if (IsEntryShown() && !entry_.Name().empty()) StoreName();
  LeaveEntry();
}

void CAvoidRoadsDlg::OnCancel() { IsListShown() ? PlaceDialog::OnCancel() : LeaveEntry(); }

void CAvoidRoadsDlg::OnClosed() {
  Request().canvas->HighlightSet(CMapCanvas::kStreetSet).Clear();
  if (changed_ && !store_.Save()) ReportFailedSave();
}

void CAvoidRoadsDlg::ShowOnMap() {
  if (LocateSelectedRoad()) SetState(State::kMap);
}

void CAvoidRoadsDlg::ShowInfo() {
  if (LocateSelectedRoad()) ShowDestinationInfo();
}

bool CAvoidRoadsDlg::LocateSelectedRoad() {
  const RoadLocation location = LocateAvoidedRoad(store_, RoadId(), Request());
  if (location != RoadLocation::kFound) ShowMessage(MessageKey(location));
  return location == RoadLocation::kFound;
}

void CAvoidRoadsDlg::SetState(State state) {
  // The panel's state is noted while state_ still names the view being left, and only for a list,
  // because an entry forces the panel up and the map forces it down. A list left with the panel
  // down thus gets it back down on return.
  if (IsListShown()) SipShown() = IsSipVisible();
  state_ = state;
  message_.Hide();
  if (IsListShown()) {
    SipLock() = PanelLock::kNone;
    if (!SipShown()) ShowInputPanel(false);
  } else {
    SipLock() = IsEntryShown() ? PanelLock::kUp : PanelLock::kDown;
    ShowInputPanel(IsEntryShown());
  }
  FlushKeyMessages();
  SetMapShown(state == State::kMap);
}

void CAvoidRoadsDlg::ShowRoads() {
  if (groups_.RowCount() == 0) return;
  FillRoads();
  SetState(State::kRoads);
}

void CAvoidRoadsDlg::FillGroups() {
  for (int index = 0; index < store_.GetGroupCount(); ++index) {
    const int id = store_.GetGroupIdAt(index);
    // Each insert selects its row, so the store's last group ends up selected.
    groups_.InsertRow(store_.GetGroupName(id).value_or(Text()), id, store_.GetGroupEnabled(id).value_or(true));
  }
}

void CAvoidRoadsDlg::FillRoads() {
  roads_.DeleteAllRows();
  for (int index = 0; index < store_.GetRoadCount(); ++index) {
    const int id = store_.GetRoadIdAt(index);
    if (store_.GetRoadGroup(id) == GroupId())
      roads_.InsertRow(store_.GetRoadName(id).value_or(Text()), id, store_.GetRoadEnabled(id).value_or(true));
  }
  // The inserts leave the last added road selected; the list opens at its top instead. Without
  // roads this does nothing.
  roads_.SelectRow(0);
}

void CAvoidRoadsDlg::ShowSelectionText() {
  const Text group = store_.GetGroupName(GroupId()).value_or(Text());
  const Text road = store_.GetRoadName(RoadId()).value_or(Text());
  Info().SetInfo(JoinNonEmpty({group, road}, u": "), kInfo, kPromptColor);
}

void CAvoidRoadsDlg::ShowMessage(TextView key) { message_.Flash(GetStdMsgParms(key), kShowGroups); }

}  // namespace wendomarix
