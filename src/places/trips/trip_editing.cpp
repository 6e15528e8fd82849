/*
 * Carries out the changes to trips and waypoints that HandleCommand() dispatches. Changes to trips
 * work on files and end in SetCurrentTrip(), which stores the name and refills the tree. Changes
 * to waypoints work on Records() and then reload them, or open the trip that the waypoint went to.
 * Questions to the user come first, so a cancelled form or menu changes no file here.
 */
#include <utility>

#include "places/common/collections.h"
#include "places/common/edit_properties_dialog.h"
#include "places/common/pickers.h"
#include "places/common/place_messages.h"
#include "places/trips/my_trips_dialog.h"
#include "places/trips/trip_files.h"
#include "places/trips/waypoint_optimizer.h"
#include "platform/os/file_system.h"
#include "platform/os/format.h"
#include "route/search/waypoint_order.h"
#include "ui/standard_menu.h"

namespace wendomarix {
namespace {

// The values must stay without gaps and in the order of `kPickers`: PickWaypoint() subtracts
// `kFromAddress` to get the index, so `kFromPoi` gives 5 - 4 = 1, which is PickPoi.
enum WaypointSource { kFromAddress = 4, kFromPoi, kFromFavorites, kFromRecent };

constexpr MenuEntry kWaypointSources[] = {
    {kFromAddress, u"MENU_BUTTON_ADDRESS", u"IDS_MENU_DESTINATION_ADDRESS"},
    {kFromPoi, u"MENU_BUTTON_POI", u"IDS_MENU_DESTINATION_POI"},
    {kFromFavorites, u"MENU_BUTTON_FAVORITES", u"IDS_MENU_DESTINATION_FAVORITES"},
    {kFromRecent, u"MENU_BUTTON_HISTORY", u"IDS_MENU_DESTINATION_HISTORY"},
};

/// In the order of `WaypointSource`.
constexpr bool (*kPickers[])(PlaceDialog&) = {PickAddress, PickPoi, PickFavorite, PickRecent};

// The map view is put back whether or not a place was picked, so a picker that moves the map
// leaves no trace in the caller's view.
bool PickWaypoint(PlaceDialog& opener, int source) {
  NavigationRequest& request = opener.Request();
  request.SaveMapView();
  const bool picked = kPickers[source - kFromAddress](opener);
  request.RestoreMapView();
  return picked;
}

Text OrDefaultTrip(const Text& name) { return name.empty() ? Text(kDefaultTripName) : name; }

}  // namespace

void CMyTripsDlg::NewTrip() {
  trip_name_ = SelectedTrip();
  const std::optional<Text> name = AskTripName();
  if (!name) return;
  if (!CreateTrip(*name)) ReportFailedSave();
  SetCurrentTrip(trip_name_);
}

void CMyTripsDlg::RenameTrip() {
  if (trip_names_.empty()) return WarnOfEmptyList();
  trip_name_ = OrDefaultTrip(SelectedTrip());
  const std::optional<Text> name = AskTripName();
  // Names that differ only in case count as the same, so changing "alps" to "Alps" renames
  // nothing.
  if (name && !EqualsNoCase(*name, trip_name_)) {
    // An existing trip is not overwritten. When the rename fails, looking for the target file
    // tells a name already taken from other failures.
    if (RenameFile(TripPath(trip_name_), TripPath(*name), IfExists::kFail)) {
      trip_name_ = *name;
    } else if (IsFile(TripPath(*name))) {
      ShowPlaceMessage(u"IDS_NAME_EXIST_TRIP", Icon::kError);
    } else {
      ReportFailedSave();
    }
  }
  SetCurrentTrip(trip_name_);
}

void CMyTripsDlg::DeleteTrip() {
  trip_name_ = SelectedTrip();
  if (trip_names_.empty()) return WarnOfEmptyList();
  if (!ConfirmDelete()) return;
  // A failed removal returns before SetCurrentTrip(), so the stored name and the tree stay as they
  // were.
  if (!trip_name_.empty() && !RemoveFile(TripPath(trip_name_))) return ReportFailedSave();
  SetCurrentTrip(Text(kDefaultTripName));
}

// The form starts with `trip_name_`, which is why NewTrip() and RenameTrip() first copy the tree's
// selection into it.
std::optional<Text> CMyTripsDlg::AskTripName() {
  CEditPropertiesDlg form(CEditPropertiesDlg::Mode::kTrip, trip_name_);
  if (RunChild(form) != CEditPropertiesDlg::kSaved || form.Name().empty()) return std::nullopt;
  return form.Name();
}

// Takes the name by value, as callers pass `trip_name_` itself. The member must be set before
// FillTripTree(), which looks for it to choose the selected item.
void CMyTripsDlg::SetCurrentTrip(Text name) {
  trip_name_ = std::move(name);
  SaveCurrentTripName(trip_name_);
  FillTripTree();
}

void CMyTripsDlg::OpenTrip(Text name) {
  SetCurrentTrip(std::move(name));
  // Uses the member, because `name` has been moved from by now.
  OpenRecords(TripPath(trip_name_));
}

void CMyTripsDlg::AddWaypointFrom() {
  CPopupMenuDlg menu(this);
  FillStandardMenu(menu, u"IDS_ADD_WAY_POINT", kWaypointSources, std::size(kWaypointSources));
  const int source = RunChild(menu);
  // Lets through 4 to 7, which also keeps the index into `kPickers` within its four entries.
  if (source >= kFromAddress && source <= kFromRecent && PickWaypoint(*this, source))
    AddWaypoint(Request().destination);
}

void CMyTripsDlg::AddWaypoint(AddressRecord record) {
  if (!record.point.located) return ShowDestinationInfo();
  const std::optional<Text> trip = AskWaypointProperties(record);
  // Each step runs only if the one before succeeded. The open records are saved before the append,
  // since the chosen trip may be the open one, whose file OpenTrip() then opens again.
  if (trip && SaveRecords() && AppendWaypoint(record, *trip)) OpenTrip(*trip);
}

void CMyTripsDlg::EditWaypoint() {
  const std::optional<int> slot = RequireSelection();
  if (!slot) return;
  const std::optional<Text> trip = AskWaypointProperties(Records()[*slot]);
  // The waypoint is appended to the other trip before it is erased here, so a failed append leaves
  // it where it was. Cancelling, keeping the trip or failing ends in the reload below.
  if (trip && !EqualsNoCase(*trip, trip_name_) && AppendWaypoint(Records()[*slot], *trip)) {
    Records().erase(Records().begin() + *slot);
    return OpenTrip(*trip);
  }
  ReloadRecords();
  List().SelectId(*slot);
}

std::optional<Text> CMyTripsDlg::AskWaypointProperties(AddressRecord& record) {
  CEditPropertiesDlg form(CEditPropertiesDlg::Mode::kWaypoint, record, OrDefaultTrip(trip_name_), trip_names_);
  return RunChild(form) == CEditPropertiesDlg::kSaved ? std::optional(form.Name()) : std::nullopt;
}

bool CMyTripsDlg::AppendWaypoint(const AddressRecord& record, TextView trip) {
  if (AppendAddressRecord(record, TripPath(trip))) return true;
  ReportFailedSave();
  return false;
}

void CMyTripsDlg::DeleteWaypoint() {
  const std::optional<int> slot = RequireSelection();
  if (!slot || !ConfirmDelete()) return;
  Records().erase(Records().begin() + *slot);
  ReloadRecords();
}

void CMyTripsDlg::MoveWaypoint(int steps) {
  const std::optional<int> slot = SelectedSlot();
  // Stops at the ends: with three waypoints, slot 2 moved by 1 would be 3, which is past the last.
  if (!slot || *slot + steps < 0 || *slot + steps >= std::ssize(Records())) return;
  std::swap(Records()[*slot], Records()[*slot + steps]);
  ReloadRecords();
  // Selects the waypoint at its new slot, so pressing the button again moves the same one further.
  List().SelectId(*slot + steps);
}

void CMyTripsDlg::OptimizeWaypoints() {
  // Checked here to tell the user; exactly `kMaxOptimizedWaypoints` is still allowed.
  if (std::ssize(Records()) > kMaxOptimizedWaypoints) {
    const Text text = FormatText("{} {} {}", GetStdMsgParms(u"IDS_OPTIMIZE_LIMIT"), kMaxOptimizedWaypoints,
                                 GetStdMsgParms(u"BTN_TXT_WAY_POINTS"));
    ShowMessageBox(text, PlaceMessageCaption(), Buttons::kOk, Icon::kWarning);
    return;
  }
  Records() = InShortestOrder(Records(), *Request().query_map);
  ReloadRecords();
}

}  // namespace wendomarix
