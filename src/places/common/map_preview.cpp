/*
 * Shows the canvas of a navigation request inside a place dialog and turns stylus, key and slider
 * input into changes of that canvas's view. `Create` must come first, since the canvas is reached
 * through the stored request. `SetShown` then takes the view over and runs the timer that polls
 * the position. The input handlers change the view and ask for a repaint, and `OnPaint` draws the
 * map, then the markers, then the overlay. A pan only shifts a picture until the stylus is lifted;
 * the view's centre changes then.
 */
#include "places/common/map_preview.h"

#include <cstdlib>
#include <numeric>
#include <utility>

#include "display/map_canvas.h"
#include "guidance/navigation_request.h"
#include "platform/os/clock.h"

namespace wendomarix {
namespace {

constexpr int kSliderCommand = 21;
constexpr int kFollowTimer = 31;
constexpr int kTurnStepDeg = 45;
constexpr int kFullTurnDeg = 360;

/// A press becomes a pan when it goes further, or lasts longer, than this.
constexpr int kTapRadius = 10;
constexpr Tick kLongestTapMs = 1000;

/// Centres the map on the box, and gives its corners.
std::pair<GeoPoint, GeoPoint> CentreOn(CMapCanvas& canvas, const DotBox& box) {
  const GeoPoint low = canvas.DotToDeg(DotPoint{box.min_x, box.min_y}).point;
  const GeoPoint high = canvas.DotToDeg(DotPoint{box.max_x, box.max_y}).point;
  canvas.View().centre = {std::midpoint(low.longitude, high.longitude), std::midpoint(low.latitude, high.latitude)};
  return {low, high};
}

}  // namespace

void CMapPreviewWnd::Create(NavigationRequest& request, Window& parent) {
  request_ = &request;
  Window::Create(parent, {}, {.visible = false, .border = true});
  slider_.Create(*this, {}, kSliderCommand);
}

void CMapPreviewWnd::SetShown(bool shown) {
  SetVisible(shown);
  if (shown) TakeOverView();
  if (shown && follows_vehicle) {
    SetTimer(kFollowTimer, kFollowPeriodMs);
  } else {
    KillTimer(kFollowTimer);
  }
}

void CMapPreviewWnd::SetPathPoints(std::vector<DotPoint> points) {
  path_ = std::move(points);
  path_changed_ = true;
}

void CMapPreviewWnd::ZoomToNearDetail() {
  CMapCanvas& canvas = Canvas();
  // Halves the zoom until the canvas gives back the value it already had. If it stops at 100, a
  // start at 800 goes through 400 and 200 to 100, the try at 50 changes nothing, and the line
  // below then sets 200.
  for (std::uint32_t zoom = canvas.GetZoom(); canvas.SetScale(zoom / 2) != zoom;) zoom = canvas.GetZoom();
  canvas.SetScale(canvas.GetZoom() * 2);
}

void CMapPreviewWnd::ZoomToStreet(const MarkedCollections& street) {
  CentreOn(Canvas(), street.Box());
  ZoomToNearDetail();
}

void CMapPreviewWnd::ZoomToIntersection() {
  CMapCanvas& canvas = Canvas();
  DotBox box = canvas.HighlightSet(CMapCanvas::kStreetSet).Box();
  box.Widen(canvas.HighlightSet(CMapCanvas::kCrossingStreetSet).Box());
  const auto [low, high] = CentreOn(canvas, box);
  // When no zoom fits, the scale stays as it was and only the centre has moved.
  if (const auto zoom = canvas.GetZoomToFit(low, high, MapRect().Width())) canvas.SetScale(*zoom);
}

CMapCanvas& CMapPreviewWnd::Canvas() const { return *request_->canvas; }

Rect CMapPreviewWnd::MapRect() const {
  Rect rect = ClientRect();
  rect.right -= slider_.GetWidth();
  return rect;
}

void CMapPreviewWnd::TakeOverView() {
  request_->SetMapView(MapRect(), VehicleType::kPedestrian, angle_deg_);
  Canvas().Compass().SetPosition({slider_.GetWidth(), slider_.GetWidth()});
  // The slider knows its range only once it has been painted at its size.
  slider_.Update();
  // Forgets what the slider was last told, so that the next paint sets it again even if the zoom
  // is unchanged.
  slider_position_ = -1;
  Invalidate();
}

void CMapPreviewWnd::OnSize() {
  slider_.Move({MapRect().right, 0, ClientRect().right, ClientRect().bottom});
  // While hidden, the shared view is left alone; `SetShown` takes it over later.
  if (IsVisible()) TakeOverView();
}

void CMapPreviewWnd::OnDestroy() {
  // The flag lives in the shared canvas, so it would stay set after this window is gone if it went
  // away in the middle of a pan.
  if (drag_) Canvas().View().dragging = false;
}

void CMapPreviewWnd::OnPaint(DrawContext& context) {
  markers_.HighlightStreets(Canvas());
  // A path stays in the canvas's picture until that is drawn anew.
  if (std::exchange(path_changed_, false)) Canvas().ClearHeading();
  request_->UpdateFromGps();
  // During a pan the slider, the markers and the overlay are left out, and only the shifted map is
  // drawn.
  if (drag_ && drag_->moved) return PaintDragged(context);

  PaintMap(context);
  const int position = Canvas().ScaleToSliderPos(slider_.GetRange());
  // The slider runs the other way round from the zoom position: with a range of 100, position 30
  // is set as 70. It is told only when the position has changed.
  if (std::exchange(slider_position_, position) != position) slider_.SetPos(slider_.GetRange() - position);
  markers_.Draw(context, *request_);
  if (on_overlay) on_overlay(context);
}

void CMapPreviewWnd::PaintMap(DrawContext& context) {
  if (markers_.IsShown(Marker::kPath) && !path_.empty()) {
    Canvas().PaintWithPath(context, path_);
  } else {
    Canvas().Paint(context);
  }
}

void CMapPreviewWnd::PaintDragged(DrawContext& context) {
  // The map is painted with its old centre into a picture of its own and then copied over by the
  // stylus's way. The strip this uncovers stays white.
  Surface picture(MapRect().GetSize(), kWhite);
  DrawContext picture_context(picture);
  PaintMap(picture_context);
  context.FillRect(MapRect(), kWhite);
  context.Blit(drag_->current - drag_->start, picture);
}

void CMapPreviewWnd::OnCommand(int command) {
  if (command != kSliderCommand) return;
  // Undoes the reversal made in `OnPaint`: a slider at 70 of 100 gives position 30.
  Canvas().SliderPosToScale(slider_.GetRange() - slider_.GetPos(), slider_.GetRange());
  Invalidate();
}

void CMapPreviewWnd::OnTimer(int /*id*/) {
  if (request_->UpdateFromGps()) Invalidate();
}

void CMapPreviewWnd::OnStylusDown(Point point) {
  // A press outside the map part, such as on the slider's strip, starts no pan.
  if (!pans || !MapRect().Contains(point)) return;
  drag_ = {.start = point, .current = point, .press_time = TickCount()};
  SetCapture();
}

void CMapPreviewWnd::OnStylusMove(Point point) {
  if (!drag_) return;
  drag_->current = point;
  const Point way = point - drag_->start;
  const bool is_tap =
      TicksSince(drag_->press_time) <= kLongestTapMs && std::abs(way.x) <= kTapRadius && std::abs(way.y) <= kTapRadius;
  // Once it has become a pan it remains one, even if the stylus comes back to where it was
  // pressed.
  if (is_tap && !drag_->moved) return;
  drag_->moved = true;
  Canvas().View().dragging = true;
  Invalidate();
}

void CMapPreviewWnd::OnStylusUp(Point point) {
  // The pan ends first, so the handler of a double tap finds the centre already settled.
  if (drag_) EndDrag();
  if (double_tap_.IsSecond() && on_double_tap) on_double_tap(point);
  Invalidate();
}

void CMapPreviewWnd::EndDrag() {
  const Drag drag = *std::exchange(drag_, std::nullopt);
  ReleaseCapture();
  ViewSettings& view = Canvas().View();
  view.dragging = false;
  // The centre moves against the stylus: with the middle at (100, 120), a drag from (50, 60) to
  // (80, 60) makes (70, 120) the new centre. The last move counts, not the point of release.
  const Point new_centre = view.rect.Centre() + drag.start - drag.current;
  if (drag.moved) view.centre = Canvas().ScreenToGeo(new_centre, ScreenArea::kAnywhere).point;
}

void CMapPreviewWnd::OnKeyDown(Key key) {
  if (key == Key::kLeft) Turn(kTurnStepDeg);
  if (key == Key::kRight) Turn(-kTurnStepDeg);
  if (key == Key::kUp) Canvas().ZoomIn();
  if (key == Key::kDown) Canvas().ZoomOut();
  Invalidate();
}

void CMapPreviewWnd::Turn(int degrees) {
  // The added full turn keeps the remainder from going negative: 0 - 45 becomes 315. The angle is
  // also kept here because `TakeOverView` hands it to the canvas again.
  angle_deg_ = (angle_deg_ + degrees + kFullTurnDeg) % kFullTurnDeg;
  Canvas().View().angle_deg = angle_deg_;
}

}  // namespace wendomarix
