/*
 * Lets one dialog switch between a tree of trips, the waypoint list of one trip and a map with
 * that trip's path. `trip_open_` and the base class's map state pick the view, and the layout,
 * buttons and menu follow from them. `trip_name_` carries the chosen trip from the tree to the
 * list; ShowWaypoints() opens its records and ShowTrips() closes them. Closing the dialog stores
 * the name, and the constructor reads it back.
 */
#include "places/trips/my_trips_dialog.h"

#include <algorithm>

#include "display/map_canvas.h"
#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"
#include "guidance/trip_list.h"
#include "places/common/collections.h"
#include "places/trips/trip_files.h"
#include "records/name_files.h"

namespace wendomarix {
namespace {

constexpr Color kMoveStripColor = Color::FromRgb(0xC9D3E3);

// Picture and caption are separate pieces of the strip, so both carry the command and either one
// can be tapped.
void AddMoveButton(CButtonBar& strip, TextView picture_key, TextView text_key, int command) {
  AddSkinPiece(strip, picture_key, BarSide::kLeft, command);
  strip.AddText(GetStdMsgParms(text_key), BarSide::kLeft, command, GetSmallBoldFont(), kBlack);
}

/// The waypoints' own points, as far as they lie on the map.
std::vector<DotPoint> PathThrough(const std::vector<AddressRecord>& waypoints, const MapList& map) {
  std::vector<DotPoint> path;
  for (const AddressRecord& waypoint : waypoints) {
    const Converted<DotPoint> dots = map.DegToDot(waypoint.point.point);
    // A waypoint off the map is left out without a gap: A, B, C with B outside gives the path A,
    // C.
    if (dots.inside) path.push_back(dots.point);
  }
  return path;
}

}  // namespace

CMyTripsDlg::CMyTripsDlg(Window* parent, NavigationRequest& request, CTripList* driven_trip)
    : RecordListDialog(parent, request, {.bar_images = u"MENU_MPR"}, {.coordinate_label_key = u"IDS_ADDRESSBOOK_CAP2"}),
      driven_trip_(driven_trip),
      trip_name_(GetCurrentTripName()) {
  if (trip_name_.empty()) trip_name_ = kDefaultTripName;
}

void CMyTripsDlg::CreateViews() {
  RecordListDialog::CreateViews();
  move_strip_.Create(*this, {}, {.border = true});
  move_strip_.SetBackColor(kMoveStripColor);
  AddMoveButton(move_strip_, u"MENU_MPR_UP", u"IDS_MPR_UP", kUp);
  AddMoveButton(move_strip_, u"MENU_MPR_DOWN", u"IDS_MPR_DOWN", kDown);
  trip_tree_.Create(*this, {}, {.border = true});
  SetMainFont(trip_tree_);
  FillTripTree();
  Preview().Markers().Show(Marker::kHand);
  Preview().Markers().Show(Marker::kPath);
}

void CMyTripsDlg::LayoutViews(const Rect& client) {
  // While the map is shown neither tab is active, so the waypoints tab is a link that leads back
  // to the list.
  const auto look = [](bool active) { return active ? TabLook::kActiveFlat : TabLook::kLink; };
  Tabs().SetTabs({{u"BTN_TXT_TRIPS", kTripsTab, look(!trip_open_)},
                  {u"BTN_TXT_WAY_POINTS", kWaypointsTab, look(IsWaypointListShown())}});
  Info().SetVisible(trip_open_);
  ShowSelectedText();

  // The tree starts one strip higher than the list, because the info strip is visible only while a
  // trip is open.
  trip_tree_.Move(BelowStrips(1));
  trip_tree_.SetVisible(!trip_open_);

  Rect list_rect = BelowStrips(2);
  // Leaves the height of one strip for the move buttons. If the list area and the client both end
  // at 300 and a strip is 20 high, the list ends at 280 and the buttons take 280 to 300.
  list_rect.bottom -= StripRect(0).Height();
  List().Resize(list_rect);
  List().SetVisible(IsWaypointListShown());
  move_strip_.Move({0, list_rect.bottom, client.right, client.bottom});
  move_strip_.SetVisible(IsWaypointListShown());
}

Window& CMyTripsDlg::VisibleView() {
  // `trip_open_` is also true on the map, so the list is returned there too.
  if (trip_open_) return List();
  return trip_tree_;
}

std::vector<CommandButton> CMyTripsDlg::BarButtons() const {
  return UsualButtons({.navigate = trip_open_, .show = IsWaypointListShown()});
}

std::vector<MenuItem> CMyTripsDlg::ToolsMenu() const {
  return {{kEdit, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_EDIT"), !IsMapShown()},
          {kAdd, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_ADD"), !IsMapShown()},
          {kDelete, GetStdMsgParms(u"BTN_TXT_DELETE"), !IsMapShown()},
          {.command = kSetAsOrigin,
           .text = GetStdMsgParms(u"IDS_SET_AS_ORIGIN"),
           .enabled = trip_open_,
           .rule_above = true},
          {kOptimize, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_OPTIMIZE"), IsWaypointListShown()}};
}

void CMyTripsDlg::HandleCommand(int command) {
  switch (command) {
    case kTripsTab:
      return ShowTrips();
    case kWaypointsTab:
      return ShowWaypoints();
    case kEdit:
      // Edit, add and delete are shared by both lists; `trip_open_` decides whether they act on a
      // waypoint or on a trip.
      return trip_open_ ? EditWaypoint() : RenameTrip();
    case kAdd:
      return trip_open_ ? AddWaypointFrom() : NewTrip();
    case kDelete:
      return trip_open_ ? DeleteWaypoint() : DeleteTrip();
    case kOptimize:
      return OptimizeWaypoints();
    case kUp:
      return MoveWaypoint(-1);
    case kDown:
      return MoveWaypoint(1);
    default:
      return RecordListDialog::HandleCommand(command);
  }
}

void CMyTripsDlg::OnClosed() {
  RecordListDialog::OnClosed();
  SaveCurrentTripName(trip_name_);
}

void CMyTripsDlg::Navigate() {
  if (!UseLocatedSelection()) return Close(PlaceResult::kClosed);
  if (driven_trip_) {
    *driven_trip_ = CTripList(trip_name_, Records());
    // Set after the assignment, which replaces the whole trip list. Slots count from 0, so the
    // third waypoint gives 2, and no selection starts at the first.
    driven_trip_->SetCurrentIndex(SelectedSlot().value_or(0));
  }
  Close(PlaceResult::kNavigate);
}

void CMyTripsDlg::ShowOnMap() {
  if (!UseLocatedSelection()) return;
  Preview().SetPathPoints(PathThrough(Records(), *Request().canvas));
  SetMapShown(true);
}

void CMyTripsDlg::ShowTrips() {
  CloseRecords();
  trip_open_ = false;
  SetMapShown(false);
}

void CMyTripsDlg::ShowWaypoints() {
  // Coming back from the map, the trip is still open and its records are kept; the tree's
  // selection counts only when coming from the trips.
  if (!trip_open_) {
    trip_name_ = SelectedTrip();
    if (!trip_name_.empty()) OpenTrip(trip_name_);
  }
  trip_open_ = true;
  SetMapShown(false);
  if (Records().empty()) WarnOfEmptyList();
}

void CMyTripsDlg::ShowSelectedText() { Info().SetInfo(SelectionText(trip_name_), kInfo); }

void CMyTripsDlg::FillTripTree() {
  trip_names_ = ListTrips();
  std::vector<TreeItem> items;
  items.reserve(trip_names_.size());
  for (const Text& name : trip_names_) items.push_back({.text = name});
  // Sorts the items but not `trip_names_`, so an index into one does not fit the other.
  std::ranges::sort(items, LessNoCase, &TreeItem::text);

  // An empty `trip_name_` matches the first item. With the items Alps, berlin and Coast, the name
  // BERLIN gives index 1; a name that matches none gives 3, the item count.
  const auto current = std::ranges::find_if(
      items, [&](const TreeItem& item) { return trip_name_.empty() || EqualsNoCase(item.text, trip_name_); });
  // Taken before SetItems(), because the move empties `items` and the iterator could no longer be
  // measured against it.
  const int index = static_cast<int>(current - items.begin());
  trip_tree_.SetItems(std::move(items));
  trip_tree_.SelectTopLevel(index);
}

Text CMyTripsDlg::SelectedTrip() const { return trip_tree_.Selected() ? trip_tree_.Selected()->text : Text(); }

}  // namespace wendomarix
