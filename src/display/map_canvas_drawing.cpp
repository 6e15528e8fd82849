/*
 * Brings the off-screen picture up to date and copies it to the screen, flat or tilted. DrawMap
 * settles the centre, decides whether the raster can be scrolled or must be started anew, and lets
 * the renderer draw within its time budget. Painting relies on what that call left behind: the
 * raster, scroll_, the renderer's view and enhanced_3d_active_. It therefore does nothing until
 * DrawMap has run on a loaded map. The road view is drawn separately and needs only the loaded
 * map.
 */
#include <algorithm>
#include <cmath>

#include "display/map_canvas.h"
#include "display/overlay/path_overlay.h"
#include "display/overlay/scale_bar.h"

namespace wendomarix {
namespace {

constexpr int kMostSlices = 4;
constexpr double kFullTurnDeg = 360;
/// How far below the middle of a tilted picture the vehicle stands, in eighths of half its height.
constexpr int kHeadingUpEighths = 4;
constexpr int kNorthUpEighths = 3;

GeoPoint ClampedTo(const GeoBox& box, GeoPoint point) {
  return {std::clamp(point.longitude, box.min.longitude, box.max.longitude),
          std::clamp(point.latitude, box.min.latitude, box.max.latitude)};
}

}  // namespace

bool CMapCanvas::DrawMap(Tilt tilt) {
  // Returns before the guard exists, so a nested call cannot mark the outer drawing as finished.
  if (draw_state_ == DrawState::kDrawing) return true;
  // The assignment below yields draw_state_ itself, so the guard refers to the member and sets it
  // to kDrawn on every way out. That happens without a loaded map too, which is why CanPaint also
  // checks loaded_.
  struct Guard {
    DrawState& state;
    ~Guard() { state = DrawState::kDrawn; }
  } const guard{draw_state_ = DrawState::kDrawing};
  enhanced_3d_active_ = view_.enhanced_3d && tilt == Tilt::kAllowed;
  return loaded_ && UpdatePicture();
}

void CMapCanvas::DrawMapInSlices(Tilt tilt) {
  // The count advances only after a DrawMap that returned true; the first false ends the loop.
  for (int slice = 0; slice < kMostSlices && DrawMap(tilt);) ++slice;
}

bool CMapCanvas::UpdatePicture() {
  UpdateDrawingCentre();
  const Point scroll_before = scroll_;
  // The tilted view cannot scroll: it always shows the middle of the raster.
  const bool moved_in_3d = enhanced_3d_active_ && DegToDot(view_.centre).point != Transform().centre;
  // The order matters: UpdateScrollOffsets also stores the new scroll_, and is skipped once a
  // rebuild is certain, because RefreshProjection calls it again for the new picture.
  const bool rebuild = !picture_valid_ || moved_in_3d || RequestedLook() != renderer_.View() ||
                       !UpdateScrollOffsets() || AnyMarkedCollectionChanged();
  if (rebuild) {
    // Where the centre lies ahead of the vehicle depends on the new angle and zoom, so they are applied first.
    RefreshProjection();
    // The first pass has put the new angle and zoom into the transform. This call derives the
    // centre from them, and the second pass starts the picture around it.
    UpdateDrawingCentre();
    RefreshProjection();
  }
  const bool drew = renderer_.Draw(*this, highlight_sets_, view_.draw_budget_ms);
  return rebuild || drew || (!renderer_.IsSuspended() && scroll_ != scroll_before);
}

PictureLook CMapCanvas::RequestedLook() const {
  return {view_.angle_deg, zoom_, view_.day_colors, view_.font.scale, enhanced_3d_active_};
}

bool CMapCanvas::AnyMarkedCollectionChanged() const {
  // A changed set calls for a new picture only if it is marked as drawn. One that is not simply
  // goes to the renderer's next Draw with the others.
  return std::ranges::any_of(highlight_sets_, [](const auto& set) { return set.IsChanged() && set.IsDrawn(); });
}

void CMapCanvas::UpdateDrawingCentre() {
  // In the other modes, or while the vehicle is not being followed, the centre stays where the
  // user put it.
  if (view_.vehicle_mode != VehicleType::kCar || !view_.keep_vehicle_in_view) return;
  view_.centre = view_.vehicle;

  // A driver needs to see more of what lies ahead, so the vehicle stands below the middle.
  const Size half = Transform().half_size;
  // With half a height of 240 pixels the offset is 240 * 4 / 8 = 120 heading up and 240 * 3 / 8 =
  // 90 north up. A flat view 400 pixels high gets 100 heading up and none north up.
  const int tilted_offset = half.height * (view_.heading_up ? kHeadingUpEighths : kNorthUpEighths) / 8;
  const int flat_offset = view_.heading_up ? view_.rect.Height() / 4 : 0;
  const int offset = enhanced_3d_active_ ? tilted_offset : flat_offset;
  if (offset == 0) return;
  // The raster's middle is at half_size, so this is the pixel `offset` above it. The result serves
  // as a distance in dots from the vehicle, with the map's angle and zoom already allowed for.
  const ExactDotPoint ahead = Transform().Unproject({half.width, half.height - offset});
  const Projection& projection = GetProjection();
  view_.centre.longitude += projection.DegreesPerDotLongitude() * ahead.x;
  view_.centre.latitude += projection.DegreesPerDotLatitude() * ahead.y;
  // A centre outside the map would be taken for the map's middle.
  if (projection.Limits().Contains(view_.vehicle)) view_.centre = ClampedTo(projection.Limits(), view_.centre);
}

// False when the raster no longer covers the view around the centre.
bool CMapCanvas::UpdateScrollOffsets() {
  const ViewTransform& transform = Transform();
  const DotPoint centre = DegToDot(view_.centre).point;
  const Point half_view{view_.rect.Width() >> 1, view_.rect.Height() >> 1};
  // How far the view can move from the raster's middle before it reaches an edge. A raster 800
  // wide and a view 480 wide leave 400 - 240 = 160 pixels on each side.
  const Point slack = Point{transform.half_size.width, transform.half_size.height} - half_view;
  // A raster smaller than the view leaves no room to scroll, so the picture serves only while its
  // centre stays the same.
  if (slack.x < 0 || slack.y < 0) {
    scroll_ = {};
    return centre == transform.centre;
  }
  const Point scroll = transform.ToRaster(centre) - half_view;
  // Zero when the centre is at the raster's middle. In the example above, a centre 100 pixels to
  // the right gives a scroll of 260 and a move of 100. The limit keeps the view kMargin pixels
  // away from the raster's edges.
  const Point moved = scroll - slack;
  if (std::abs(moved.x) > slack.x - CRasterCanvas::kMargin || std::abs(moved.y) > slack.y - CRasterCanvas::kMargin) {
    return false;
  }
  scroll_ = scroll;
  return true;
}

void CMapCanvas::RefreshProjection() {
  // The angle is limited, not wrapped: -10 becomes 0, not 350. Angle and zoom are both stored
  // before RequestedLook reads them, so that the settings and the new picture agree.
  view_.angle_deg = view_.angle_deg > 0 ? std::min(view_.angle_deg, kFullTurnDeg) : 0;
  SetScale(zoom_);
  renderer_.StartPicture(*this, PictureView::Of(*this, RequestedLook(), levels_.SelectScaleLevel(zoom_),
                                                DegToDot(view_.centre).point, renderer_.Raster().GetSize()));
  picture_valid_ = true;
  UpdateScrollOffsets();
  // The new picture holds no highlights yet, so no set may still count as drawn.
  for (MarkedCollections& set : highlight_sets_) set.ClearDrawn();
}

void CMapCanvas::Paint(DrawContext& dc, GpsFix fix) {
  if (!CanPaint()) return;
  PaintPicture(dc, fix);
  if (view_.dragging || !marked_point_) return;
  if (const auto mark = GeoToScreen(*marked_point_); mark && mark->in_view) DrawMarkedPoint(dc, mark->point);
}

void CMapCanvas::Paint(CRasterCanvas& target, GpsFix fix) {
  if (!enhanced_3d_active_) return Paint(target.GetDC(), fix);
  if (CanPaint()) PaintTilted(target, fix);
}

void CMapCanvas::PaintTilted(CRasterCanvas& target, GpsFix fix) {
  // Render comes first, because GeoToScreen3D answers for the tilted view as last painted. Icons,
  // compass and cursor are added afterwards, so the tilt does not distort them.
  if (!enhanced_view_.Render(renderer_.Raster(), target, view_.rect)) return;
  DrawContext& dc = target.GetDC();
  renderer_.Icons().PaintPoiIcons3D(dc, renderer_.View(), enhanced_view_, view_.rect.TopLeft());
  DrawCompass(dc);
  DrawVehicleCursor(dc, fix, Perspective::kTilted);
  if (const auto mark = marked_point_ ? GeoToScreen3D(*marked_point_) : std::nullopt) DrawMarkedPoint(dc, *mark);
}

void CMapCanvas::DrawRoadView(DrawContext& dc, const ShownRoute& route, GpsFix fix, Redraw redraw) {
  if (!loaded_) return;
  const bool by_car = view_.vehicle_mode == VehicleType::kCar;
  const double map_angle = view_.angle_deg * map_format::kRadiansPerDegree;
  const RoadViewState state{.rect = view_.rect,
                            .centre = by_car ? view_.vehicle : view_.centre,
                            .heading = by_car && view_.keep_vehicle_in_view ? motion_.GetHeading() : map_angle,
                            .day_colors = view_.day_colors,
                            .vehicle_mode = view_.vehicle_mode,
                            .fix = fix,
                            .vehicle = view_.vehicle,
                            .marked_point = marked_point_,
                            .route = route};
  road_view_.Draw(dc, state, redraw);
}

void CMapCanvas::PaintWithPath(DrawContext& dc, std::span<const DotPoint> path) {
  if (!CanPaint()) return;
  DrawPath(renderer_.Raster(), Transform(), path);
  PaintPicture(dc, GpsFix::kPresent);
}

void CMapCanvas::PaintPicture(DrawContext& dc, GpsFix fix) {
  const Rect& rect = view_.rect;
  dc.Blit(rect.TopLeft(), renderer_.Raster().GetSurface(), Rect::At(scroll_, rect.GetSize()));
  if (view_.dragging) return;

  DrawCompass(dc);
  DrawVehicleCursor(dc, fix, Perspective::kFlat);
  // A pixel spans zoom_ / kOneToOneZoom dots. At twice kOneToOneZoom and 0.5 metres per dot, 480
  // pixels make 480 metres. The cast keeps the product of width and zoom from overflowing an
  // integer.
  const double view_metres = static_cast<double>(rect.Width()) * zoom_ * GetMetersPerDot() / kOneToOneZoom;
  if (const auto bar = ScaleBar::For(rect.Width(), view_metres, view_.units)) {
    DrawScaleBar(dc, *bar, rect, view_.day_colors);
  }
}

void CMapCanvas::DrawCompass(DrawContext& dc) {
  // Takes the angle of the picture that was drawn, as view_.angle_deg may have changed since.
  if (view_.compass_on) compass_.Draw(dc, Rotation::Of(renderer_.View().angle_deg), view_.day_colors);
}

void CMapCanvas::DrawVehicleCursor(DrawContext& dc, GpsFix fix, Perspective perspective) const {
  const std::optional<Point> vehicle = VehicleOnScreen(perspective);
  if (!vehicle) return;

  if (view_.vehicle_mode != VehicleType::kCar) {
    cursor_.DrawPin(dc, *vehicle);
  } else if (fix == GpsFix::kMissing) {
    cursor_.DrawWithoutFix(dc, *vehicle);
  } else if (view_.heading_up) {
    cursor_.DrawHeadingUp(dc, *vehicle);
  } else {
    cursor_.DrawWithHeading(dc, *vehicle, TravelDirection(perspective));
  }
}

std::optional<Point> CMapCanvas::VehicleOnScreen(Perspective perspective) const {
  if (perspective == Perspective::kTilted) return GeoToScreen3D(view_.vehicle);
  const auto vehicle = GeoToScreen(view_.vehicle);
  if (!vehicle || !Touches(view_.rect.Inset(1, 1), vehicle->point)) return std::nullopt;
  return vehicle->point;
}

Point CMapCanvas::TravelDirection(Perspective perspective) const {
  constexpr double kLength = VehicleCursor::kDirectionLength;
  const double angle = renderer_.View().angle_deg * map_format::kRadiansPerDegree;
  const double east = kLength * motion_.GetVelocityX();
  const double north = kLength * motion_.GetVelocityY();
  // Turns the velocity clockwise by the map's angle: at 90 degrees, motion due north gives a
  // positive x and no y, which points right.
  const Point flat{static_cast<int>(east * std::cos(angle) + north * std::sin(angle)),
                   static_cast<int>(north * std::cos(angle) - east * std::sin(angle))};
  if (perspective == Perspective::kFlat) return flat;

  // The direction's y counts upwards, and those of the raster and the screen downwards: the two flips cancel out.
  const Point vehicle = Transform().ToRaster(DegToDot(view_.vehicle).point);
  const std::optional<Point> from = enhanced_view_.MapPoint(vehicle);
  const std::optional<Point> to = enhanced_view_.MapPoint(vehicle + flat);
  // If either end is not shown in the tilted view, the direction is zero.
  if (!from || !to) return {};
  const Point step = *to - *from;
  // The 1 under the root prevents a division by zero when both ends fall on one pixel. It shortens
  // the result slightly: a step of (3, 4) has a length of 5 but is divided by about 5.1.
  const double length = std::sqrt(step.x * step.x + step.y * step.y + 1);
  return {static_cast<int>(step.x * kLength / length), static_cast<int>(step.y * kLength / length)};
}

}  // namespace wendomarix
