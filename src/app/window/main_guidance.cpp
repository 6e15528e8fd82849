/*
 * Turns timer ticks into guidance steps and keeps the main window's layout, slider, command bar
 * and focus in step with them. Without a car session a tick just draws the map frame. With one,
 * guidance runs first, and its outcome updates the maneuver list, ends or recalculates the route,
 * and then decides what is drawn. Recalculating, arriving and requesting a route each hold a
 * TimerPause for their whole scope. The first two end in a new layout, because the map's rectangle
 * depends on whether the route has maneuvers.
 */
#include "app/screens/locate_dialog.h"
#include "app/window/main_dialog.h"
#include "app/window/menus.h"
#include "foundation/interface/texts.h"
#include "platform/gui/screen.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

/// The road view has no arrival screen. It stands still this long, so that the driver sees the destination.
constexpr int kArrivalPauseMs = 2000;

/// The trip's name and its next waypoint; empty without a trip.
Text DescribeTrip(const CTripList& trip) {
  if (trip.GetCount() == 0) return {};
  Text text = FormatText("{} {}\r\n", GetStdMsgParms(u"IDS_MPR_TRIP_NAME"), trip.GetName());
  const int next = trip.GetCurrentIndex() + 1;
  // At the last waypoint nothing follows: with three waypoints and current index 2, next is 3, and
  // only the name line is returned.
  if (next == trip.GetCount()) return text;
  const Text name = trip.GetNameAt(next);
  // An unnamed waypoint is shown by its one-based number, so index 1 becomes " #2".
  return text + GetStdMsgParms(u"IDS_NEXT_WAYPOINT") + (name.empty() ? FormatText(" #{}", next + 1) : u" " + name);
}

}  // namespace

void CMainDlg::OnTimer(int /*id*/) {
  if (!loading_) OnGuidanceTimer();
}

void CMainDlg::OnGuidanceTimer() {
  SyncZoomSlider();
  if (!session_.IsCar()) return DrawMapFrame();

  const StepOutcome outcome = guidance_.Run(Canvas().View().heading_up || InRoadView());
  if (on_step) on_step(outcome);
  if (outcome.on_route) maneuver_list_.SyncWithRoute(session_.progress.maneuver_index);
  // Arrival leaves here and repaints through Invalidate. A recalculation goes on, so the painting
  // below already uses the new layout.
  if (outcome.action == StepOutcome::Action::kArrive) return Arrive();
  if (outcome.action == StepOutcome::Action::kRecalculate) Recalculate();

  WindowPainter painter = Draw();
  if (outcome.gps_changed) view_.DrawGpsBars(painter);
  if (outcome.status_text) view_.ShowStatus(painter, *outcome.status_text);
  // The map goes on turning between two fixes, which the road view shows only when forced.
  view_.DrawMapFrame(painter, Pan(), session_.match.edge == kNoLine ? Redraw::kIfChanged : Redraw::kForced);
  view_.DrawManeuverSign(painter);
}

void CMainDlg::Recalculate() {
  const TimerPause pause(timer_);
  if (settings_.GetVoiceRouteRecalc()) PlayEventPhrase(VoiceEvent::kRouteRecalculation, guidance_.VoiceFolder());
  const WaitCursor wait_cursor;
  session_.RecalculateRoute();
  Relayout();
}

void CMainDlg::Arrive() {
  const TimerPause pause(timer_);
  PlayEventPhrase(VoiceEvent::kReachedDestination, guidance_.VoiceFolder());
  // ShowArrival reads the route and the trip's current index, so it has to come before EndRoute
  // and ContinueTrip.
  InRoadView() ? Sleep(kArrivalPauseMs) : ShowArrival();
  session_.EndRoute();
  engines_->ReloadRoadBlocks();
  session_.ContinueTrip();
  Relayout();
  Invalidate();
  FocusUnlessPopup();
}

// Works on a copy of the request, so the session keeps its own start and destination. The route
// must have at least one item, since the first one gives the direction. The zoom is kept
// separately and set again after the dialog.
void CMainDlg::ShowArrival() {
  const std::uint32_t zoom = Canvas().GetZoom();
  NavigationRequest request = session_.request;
  request.SaveMapView();
  request.SetStart(session_.Vehicle());
  request.SetDestination(session_.Vehicle());
  CLocateDlg dialog(request, {.destination = request.calculated_destination.point.road_point,
                              .direction = request.route->items.front().direction,
                              .by_car = session_.IsCar(),
                              .heading = DescribeTrip(session_.trip)});
  RunModal(dialog);
  request.RestoreMapView();
  Canvas().SetCurrentPosition(Canvas().View().centre);
  Canvas().SetScale(zoom);
}

void CMainDlg::Navigate(const NavigationRequest& request, TripRule trip_rule, HistoryRule history_rule) {
  const TimerPause pause(timer_);
  session_.RequestRoute(request, trip_rule, history_rule);
}

// The view computes the rectangles first; the list and the slider then take theirs from it. In the
// road view the slider's width counts as 0, so the map reaches the right edge.
void CMainDlg::Relayout() {
  view_.Relayout(ClientRect(), InRoadView() ? 0 : slider_.GetWidth());
  maneuver_list_.Resize(view_.Layout().maneuver_list);
  slider_.Move(view_.Layout().slider);
  SyncZoomSlider();
}

void CMainDlg::RefreshAll() {
  ShowInputPanel(false);
  Relayout();
  UpdateCommandBar();
  slider_.Invalidate();
  Invalidate();
  FocusUnlessPopup();
}

void CMainDlg::SetViewMode(DisplayMode mode) {
  view_.SetMode(mode);
  ShowSliderIfUsable();
  RefreshAll();
}

void CMainDlg::DrawMapFrame(Redraw redraw) {
  WindowPainter painter = Draw();
  view_.DrawMapFrame(painter, Pan(), redraw);
}

void CMainDlg::ShowSliderIfUsable() { InRoadView() || maneuver_list_.IsVisible() ? slider_.Hide() : slider_.Show(); }

// Gives no value when the map is not held, a zero offset when it is held but not yet dragged, and
// the dragged distance after that. MainView draws a pan preview for the last two.
std::optional<Point> CMainDlg::Pan() const {
  if (!HasCapture()) return std::nullopt;
  return gesture_.IsDragging() ? gesture_.Offset() : Point{};
}

// The slider runs opposite to the canvas scale: with a range of 100, a canvas position of 30 puts
// it at 70.
void CMainDlg::SyncZoomSlider() { slider_.SetPos(slider_.GetRange() - Canvas().ScaleToSliderPos(slider_.GetRange())); }

void CMainDlg::ShowManeuverList() {
  maneuver_list_.Show();
  ShowSliderIfUsable();
  UpdateCommandBar();
}

void CMainDlg::HideManeuverList() {
  maneuver_list_.Hide();
  ShowSliderIfUsable();
  UpdateCommandBar();
}

void CMainDlg::UpdateCommandBar(bool can_avoid) {
  Bar().SetButtons(maneuver_list_.IsVisible() ? ManeuverListButtons(can_avoid) : MapButtons());
}

void CMainDlg::FocusUnlessPopup() {
  if (!popup_.IsVisible()) SetFocus();
}

}  // namespace wendomarix
