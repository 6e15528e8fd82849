#include <algorithm>
#include <cmath>

#include "display/map_canvas.h"
#include "display/overlay/path_overlay.h"
#include "display/overlay/scale_bar.h"

namespace wendomarix {
namespace {

constexpr int kMostSlices = 4;
constexpr double kFullTurnDeg = 360;

GeoPoint ClampedTo(const GeoBox& box, GeoPoint point) {
  return {std::clamp(point.longitude, box.min.longitude, box.max.longitude),
          std::clamp(point.latitude, box.min.latitude, box.max.latitude)};
}

}  // namespace

bool CMapCanvas::DrawMap() {
  if (draw_state_ == DrawState::kDrawing) return true;
  struct Guard {
    DrawState& state;
    ~Guard() { state = DrawState::kDrawn; }
  } const guard{draw_state_ = DrawState::kDrawing};
  return loaded_ && UpdatePicture();
}

void CMapCanvas::DrawMapInSlices() {
  for (int slice = 0; slice < kMostSlices && DrawMap();) ++slice;
}

bool CMapCanvas::UpdatePicture() {
  UpdateDrawingCentre();
  const Point scroll_before = scroll_;
  const bool rebuild =
      !picture_valid_ || RequestedLook() != renderer_.View() || !UpdateScrollOffsets() || AnyMarkedCollectionChanged();
  if (rebuild) {
    // Where the centre lies ahead of the vehicle depends on the new angle and zoom, so they are applied first.
    RefreshProjection();
    UpdateDrawingCentre();
    RefreshProjection();
  }
  const bool drew = renderer_.Draw(*this, highlight_sets_, view_.draw_budget_ms);
  return rebuild || drew || (!renderer_.IsSuspended() && scroll_ != scroll_before);
}

PictureLook CMapCanvas::RequestedLook() const { return {view_.angle_deg, zoom_, view_.day_colors, view_.font.scale}; }

bool CMapCanvas::AnyMarkedCollectionChanged() const {
  return std::ranges::any_of(highlight_sets_, [](const auto& set) { return set.IsChanged() && set.IsDrawn(); });
}

void CMapCanvas::UpdateDrawingCentre() {
  if (view_.vehicle_mode != VehicleType::kCar || !view_.keep_vehicle_in_view) return;
  view_.centre = view_.vehicle;
  if (!view_.heading_up) return;

  // A driver needs to see more of what lies ahead, so the vehicle stands a quarter of the view below the middle.
  const Size half = Transform().half_size;
  const ExactDotPoint ahead = Transform().Unproject({half.width, half.height - (view_.rect.Height() >> 2)});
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
  const Point slack = Point{transform.half_size.width, transform.half_size.height} - half_view;
  if (slack.x < 0 || slack.y < 0) {
    scroll_ = {};
    return centre == transform.centre;
  }
  const Point scroll = transform.ToRaster(centre) - half_view;
  const Point moved = scroll - slack;
  if (std::abs(moved.x) > slack.x - CRasterCanvas::kMargin || std::abs(moved.y) > slack.y - CRasterCanvas::kMargin) {
    return false;
  }
  scroll_ = scroll;
  return true;
}

void CMapCanvas::RefreshProjection() {
  view_.angle_deg = view_.angle_deg > 0 ? std::min(view_.angle_deg, kFullTurnDeg) : 0;
  SetScale(zoom_);
  renderer_.StartPicture(*this, PictureView::Of(*this, RequestedLook(), levels_.SelectScaleLevel(zoom_),
                                                DegToDot(view_.centre).point, renderer_.Raster().GetSize()));
  picture_valid_ = true;
  UpdateScrollOffsets();
  for (MarkedCollections& set : highlight_sets_) set.ClearDrawn();
}

void CMapCanvas::Paint(DrawContext& dc, GpsFix fix) {
  if (!CanPaint()) return;
  PaintPicture(dc, fix);
  if (view_.dragging || !marked_point_) return;
  if (const auto mark = GeoToScreen(*marked_point_); mark && mark->in_view) DrawMarkedPoint(dc, mark->point);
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

  if (view_.compass_on) compass_.Draw(dc, Rotation::Of(renderer_.View().angle_deg), view_.day_colors);
  DrawVehicleCursor(dc, fix);
  const double view_metres = static_cast<double>(rect.Width()) * zoom_ * GetMetersPerDot() / kOneToOneZoom;
  if (const auto bar = ScaleBar::For(rect.Width(), view_metres, view_.units)) {
    DrawScaleBar(dc, *bar, rect, view_.day_colors);
  }
}

void CMapCanvas::DrawVehicleCursor(DrawContext& dc, GpsFix fix) const {
  const auto vehicle = GeoToScreen(view_.vehicle);
  if (!vehicle || !Touches(view_.rect.Inset(1, 1), vehicle->point)) return;

  if (view_.vehicle_mode != VehicleType::kCar) {
    cursor_.DrawPin(dc, vehicle->point);
  } else if (fix == GpsFix::kMissing) {
    cursor_.DrawWithoutFix(dc, vehicle->point);
  } else if (view_.heading_up) {
    cursor_.DrawHeadingUp(dc, vehicle->point);
  } else {
    const double angle = renderer_.View().angle_deg * map_format::kRadiansPerDegree;
    const double east = VehicleCursor::kDirectionLength * motion_.GetVelocityX();
    const double north = VehicleCursor::kDirectionLength * motion_.GetVelocityY();
    cursor_.DrawWithHeading(dc, vehicle->point,
                            {static_cast<int>(east * std::cos(angle) + north * std::sin(angle)),
                             static_cast<int>(north * std::cos(angle) - east * std::sin(angle))});
  }
}

}  // namespace wendomarix
