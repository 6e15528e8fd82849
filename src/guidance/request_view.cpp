/*
 * Lends the map canvas to dialogs and keeps it up to date there. A dialog calls SaveMapView before
 * it changes the view with SetMapView, and RestoreMapView when it is done. In between,
 * UpdateFromGps moves the origin along with the vehicle, and the two scale methods zoom or flash a
 * notice.
 */
#include "display/map_canvas.h"
#include "foundation/interface/texts.h"
#include "guidance/auto_driver.h"
#include "guidance/navigation_request.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr Tick kLeastMsBetweenNotices = 400;

/// Presses that were made while a notice stood would otherwise each bring it up again.
void NoticeLimit(Window& window, const Rect& rect, TextView text, Tick& last_notice) {
  if (TicksSince(last_notice) < kLeastMsBetweenNotices) return;
  FlashMessage(window, rect, text, kWarningFlash);
  // Taken once more after the flash, so the pause counts from the moment FlashMessage returns.
  last_notice = TickCount();
}

}  // namespace

void NavigationRequest::SaveMapView() {
  if (!canvas) return;
  // The older view moves down before current_view is overwritten. A third save in a row loses the
  // first view.
  previous_view = current_view;
  const ViewSettings& view = canvas->View();
  current_view = {view.rect, canvas->Compass().GetPosition(), view.vehicle_mode, view.angle_deg};
}

void NavigationRequest::RestoreMapView() {
  if (!canvas) return;
  SetMapView(current_view.rect, current_view.vehicle_mode, current_view.angle_deg);
  // Must follow SetMapView, which puts the compass in the rectangle's corner.
  canvas->Compass().SetPosition(current_view.compass);
  current_view = previous_view;
}

void NavigationRequest::SetMapView(const Rect& rect, VehicleType vehicle_mode, double angle_deg) const {
  if (!canvas) return;
  ViewSettings& view = canvas->View();
  view.rect = rect;
  view.vehicle_mode = vehicle_mode;
  view.angle_deg = angle_deg;
  constexpr int kInset = CCompassRose::kNeedleLength / 2 + 1;
  canvas->Compass().SetPosition(rect.TopLeft() + Point{kInset, kInset});
}

bool NavigationRequest::UpdateFromGps() {
  if (!auto_driver || current_view.vehicle_mode != VehicleType::kCar) return canvas->DrawMap();
  const DriveReport report = auto_driver->DriveStep(route, StepKind::kDialog);
  if (!report.position || *report.position == origin.point) return report.picture_changed;

  const auto is_in_view = [this](GeoPoint point) {
    return canvas->GeoToScreen(point).value_or(ScreenPosition{}).in_view;
  };
  // Worked out before SetStart, which overwrites the old origin. The dialog must repaint when the
  // vehicle leaves the view as well as when it enters.
  const bool moved_in_view = is_in_view(origin.point) || is_in_view(*report.position);
  SetStart(*report.position);
  // The driver's direction is meaningful only on its own line, so it is taken over only if
  // SetStart has snapped to that same line.
  if (origin.located && report.match.edge == origin.position.line) origin.position.direction = report.match.direction;
  return report.picture_changed || moved_in_view;
}

void NavigationRequest::HalveMapScale(Window& window, const Rect& notice_rect) const {
  // Static, so the pause holds across all copies of the request. Doubling keeps its own.
  static Tick last_notice = 0;
  if (!canvas->HalveZoom()) NoticeLimit(window, notice_rect, GetStdMsgParms(u"IDS_COMMONMSG01"), last_notice);
}

void NavigationRequest::DoubleMapScale(Window& window, const Rect& notice_rect) const {
  static Tick last_notice = 0;
  if (!canvas->DoubleZoom()) NoticeLimit(window, notice_rect, GetStdMsgParms(u"IDS_COMMONMSG02"), last_notice);
}

}  // namespace wendomarix
