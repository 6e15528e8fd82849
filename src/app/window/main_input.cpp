/*
 * Turns keys and stylus events into turning, zooming, panning and tapping on the map. A press
 * captures the stylus only when it lands on the map, and the move and lift handlers do nothing
 * without that capture. The gesture then tells whether a lift ends a pan or is a tap. A tap on an
 * object opens the popup beside it, and the user's choice comes back through OnPopupChoice. While
 * the maneuver list is visible, it gets the keys instead.
 */
#include "app/cursor/identify_object.h"
#include "app/window/main_dialog.h"
#include "foundation/interface/fonts.h"
#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

/// A tap this soon after the popup has closed is the one that closed it.
constexpr Tick kPopupRestMs = 800;
/// A choice this soon after a press on the map is the same finger, bouncing on the popup that opened under it.
constexpr Tick kChoiceGuardMs = 400;

// Moves in only the left and top edges: for a rectangle that starts at 0, a point at x 0 is
// outside.
bool IsStrictlyInside(const Rect& rect, Point point) {
  return Rect{rect.left + 1, rect.top + 1, rect.right, rect.bottom}.Contains(point);
}

}  // namespace

void CMainDlg::OnInputPanelChanged() { ShowInputPanel(false); }

void CMainDlg::OnKeyDown(Key key) {
  if (loading_) return;
  if (maneuver_list_.IsVisible()) return maneuver_list_.HandleKeyDown(key);
  switch (key) {
    case Key::kLeft:
      Canvas().TurnLeft();
      break;
    case Key::kRight:
      Canvas().TurnRight();
      break;
    case Key::kUp:
      InRoadView() ? Canvas().RoadView().DecreaseViewDistance() : Canvas().ZoomIn();
      SyncZoomSlider();
      break;
    case Key::kDown:
      InRoadView() ? Canvas().RoadView().IncreaseViewDistance() : Canvas().ZoomOut();
      break;
    default:
      return;
  }
  DrawMapFrame(Redraw::kForced);
  FlushKeys();
}

void CMainDlg::OnKeyUp(Key /*key*/) {
  if (maneuver_list_.IsVisible()) maneuver_list_.HandleKeyUp();
}

void CMainDlg::OnStylusDown(Point point) {
  if (loading_) return;
  const MainLayout& layout = view_.Layout();
  if (layout.map.Contains(point)) {
    gesture_.Press(point);
    SetCapture();
  }
  if (session_.IsCar() && IsStrictlyInside(layout.gps_cell, point)) SendCommand(kGpsStatusCommand);
  if (IsStrictlyInside(layout.status_box, point)) guidance_.Panel().ToggleHold();
  // The negative inset widens the sign's box by one pixel on each side. Both branches post, so
  // this handler finishes before the list is shown or closed.
  if (session_.HasManeuvers() && layout.sign_box.Inset(-1, -1).Contains(point)) {
    maneuver_list_.IsVisible() ? PostClose() : PostCommand(kManeuverListCommand);
  }
  FocusUnlessPopup();
}

void CMainDlg::OnStylusMove(Point point) {
  // The gesture is asked last, so in the road view it sees no moves and a press there cannot
  // become a drag.
  if (!HasCapture() || InRoadView() || !gesture_.Move(point)) return;
  ViewSettings& view = Canvas().View();
  view.dragging = true;
  if (session_.IsCar()) {
    view.keep_vehicle_in_view = false;
    Canvas().Motion().StartManualHold();
  }
  DrawMapFrame();
}

// Capture is released before the last frame, so Pan() is empty there and the finished map is drawn
// instead of a preview. Once the popup exists, a tap must be deliberate and come more than 800 ms
// after the popup was deactivated: a 120 ms tap counts after 900 ms but not after 500 ms. The
// Touch after a tap restarts the clock that OnPopupChoice checks.
void CMainDlg::OnStylusUp(Point /*point*/) {
  if (!HasCapture()) return;
  ReleaseCapture();
  if (gesture_.IsDragging()) {
    EndPan();
  } else if (!popup_.Exists() || (TicksSince(popup_.LastDeactivation()) > kPopupRestMs && gesture_.IsDeliberateTap())) {
    OnMapTap(gesture_.PressPoint());
    gesture_.Touch();
  }
  DrawMapFrame();
}

void CMainDlg::EndPan() {
  ViewSettings& view = Canvas().View();
  // The new centre is the place now under the middle of the view: in a view 200 wide, a drag of 40
  // to the right centres what was at x 60.
  view.centre = Canvas().ScreenToGeo(view.rect.Centre() - gesture_.Offset(), ScreenArea::kAnywhere).point;
  view.keep_vehicle_in_view = false;
  Canvas().Motion().StartManualHold();
  Canvas().DrawMapInSlices(Tilt::kAllowed);
  view.dragging = false;
}

// The canvas counts from the map's own corner, so the map's origin is subtracted from the tap and
// added again to place the popup. An existing popup is reused unless its size has to change.
void CMainDlg::OnMapTap(Point point) {
  const Point map_origin = view_.Layout().map.TopLeft();
  const std::optional<MapObjectAtTap> object = IdentifyMapObject(view_.Mode(), session_.request, point - map_origin);
  if (!object) return;
  DrawMapFrame(Redraw::kForced);
  const Rect bounds = CMapCursorPopup::PlaceBeside(ToScreen(map_origin + object->anchor), ScreenBounds());
  if (!popup_.Exists() || popup_.Bounds().GetSize() != bounds.GetSize()) popup_.Create(*this, bounds, GetSmallFont());
  Canvas().SetMarkedPoint(object->request.destination.point.point);
  popup_.Move(bounds);
  popup_.SetFocus();
  popup_.SetObject(object->request, session_.HasManeuvers());
}

// A choice made too early is not carried out, but the marked point is still cleared and the window
// refreshed.
void CMainDlg::OnPopupChoice(PopupChoice choice, NavigationRequest request) {
  if (gesture_.AgeMs() > kChoiceGuardMs) {
    switch (choice) {
      case PopupChoice::kNavigate:
        request.SetStart(session_.Vehicle());
        Navigate(request, TripRule::kClear, HistoryRule::kAdd);
        break;
      case PopupChoice::kRecalculate:
        // Replaces the tapped place with the session's request, so the destination stays and only
        // the start moves to the vehicle.
        request = session_.request;
        request.SetStart(session_.Vehicle());
        Navigate(request, TripRule::kKeep, HistoryRule::kSkip);
        break;
      case PopupChoice::kAddToFavorites:
        AddTappedPlaceToFavorites(request);
        break;
      case PopupChoice::kSetAsOrigin:
        // The popup's request carries the tapped place as its destination, even when it is to
        // become the start.
        session_.request.SetStart(request.destination.point.point, {.centre_view = true});
        Canvas().SetCurrentPosition(request.destination.point.point);
        Canvas().View().keep_vehicle_in_view = true;
        break;
    }
  }
  Canvas().ClearMarkedPoint();
  RefreshAll();
}

}  // namespace wendomarix
