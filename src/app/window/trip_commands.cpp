#include "app/window/main_dialog.h"
#include "places/avoid/avoid_roads_dialog.h"
#include "places/trips/my_trips_dialog.h"

namespace wendomarix {

void CMainDlg::RunTrips() {
  PlaceResult result = PlaceResult::kClosed;
  NavigationRequest request = RunRequestDialog([&](NavigationRequest& lent) {
    CMyTripsDlg dialog(this, lent, &session_.trip);
    RunModal(dialog);
    result = dialog.Result();
  });
  // The trip's path may still be in the picture.
  Canvas().ClearHeading();
  if (result != PlaceResult::kNavigate) return;

  // On foot there is no vehicle to start from, so a leg starts at the waypoint before it.
  if (const int index = session_.trip.GetCurrentIndex(); !session_.IsCar() && index > 0) {
    const GeoPoint previous = session_.trip.GetAt(index - 1).point.point;
    request.SetStart(previous, {.centre_view = true});
    Canvas().SetCurrentPosition(previous);
    Canvas().View().centre = previous;
  }
  session_.RequestTripLeg(request);
}

void CMainDlg::RunAvoidRoads() {
  const bool panel_up = settings_.GetSavedSipState();
  settings_.SetSavedSipState(IsInputPanelUp());
  bool changed = false;
  RunRequestDialog([&](NavigationRequest& lent) {
    CAvoidRoadsDlg dialog(this, lent, panel_up);
    RunModal(dialog);
    changed = dialog.IsChanged();
  });
  if (changed) engines_->ReloadRoadBlocks();
  if (changed && session_.maneuvers.Count() > 1) {
    session_.request.SetStart(session_.Vehicle());
    session_.RequestRoute(session_.request, TripRule::kClear, HistoryRule::kAdd);
  }
  settings_.SaveSettings();
}

}  // namespace wendomarix
