/*
 * Changes the zoom, converts between map and screen, and turns vehicle motion into angle and zoom.
 * A position goes from degrees to dots, through the renderer's transform to a raster pixel, and
 * from there to the screen by RasterOrigin or, when tilted, by the enhanced view. The transform
 * and scroll_ belong to the last picture, so a new zoom, angle or centre affects the conversions
 * only after the next DrawMap.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/map_canvas.h"

namespace wendomarix {
namespace {

double ToDegrees(double radians) { return radians * 180 / std::numbers::pi; }

// For 960 dots across 480 pixels the result is twice kOneToOneZoom. `pixels` must be positive. The
// cap comes before the cast, since converting a double that is too large is undefined.
std::uint32_t ZoomToSpan(double dots, int pixels) {
  return static_cast<std::uint32_t>(std::min<double>(dots * kOneToOneZoom / pixels, UINT32_MAX));
}

}  // namespace

// Need not mark the picture as outdated: UpdatePicture notices that the zoom differs from the one
// drawn.
std::uint32_t CMapCanvas::SetScale(std::uint32_t zoom) { return zoom_ = levels_.Clamp(zoom); }

bool CMapCanvas::ZoomIn() { return StepZoomTo(levels_.StepIn(zoom_)); }

bool CMapCanvas::ZoomOut() { return StepZoomTo(levels_.StepOut(zoom_)); }

bool CMapCanvas::StepZoomTo(std::uint32_t zoom) {
  // The hold starts even if the zoom is already at its limit and the step changes nothing.
  motion_.StartManualHold();
  const std::uint32_t before = zoom_;
  return SetScale(zoom) != before;
}

std::uint32_t CMapCanvas::SliderPosToScale(int position, int range) {
  return zoom_ = levels_.ZoomAtSlider(position, range, zoom_);
}

std::optional<std::uint32_t> CMapCanvas::GetZoomToFit(GeoPoint a, GeoPoint b, int width) const {
  if (!loaded_ || width < 1) return std::nullopt;
  return ZoomToSpan(Distance(DegToDot(a).point, DegToDot(b).point), width);
}

std::optional<std::uint32_t> CMapCanvas::GetZoomToFitRect(GeoPoint a, GeoPoint b, Size size, double angle_deg) const {
  if (!loaded_ || size.width < 1 || size.height < 1) return std::nullopt;
  const DotBox box = DotBox::Spanning(DegToDot(a).point, DegToDot(b).point);
  const int width = box.max_x - box.min_x;
  const int height = box.max_y - box.min_y;
  const double cosine = std::abs(std::cos(angle_deg * map_format::kRadiansPerDegree));
  const double sine = std::abs(std::sin(angle_deg * map_format::kRadiansPerDegree));
  // A box of 300 by 100 dots, turned by 90 degrees, spans 100 across and 300 down. The larger zoom
  // value shows more of the map, so it fits both directions.
  return std::max(ZoomToSpan(width * cosine + height * sine, size.width),
                  ZoomToSpan(width * sine + height * cosine, size.height));
}

std::optional<ScreenPosition> CMapCanvas::GeoToScreen(GeoPoint position) const {
  if (!loaded_) return std::nullopt;
  const auto dots = DegToDot(position);
  if (!dots.inside) return std::nullopt;
  // DotsToScreen gives nothing only without a loaded map, which is ruled out above.
  const Point point = *DotsToScreen(dots.point);
  return ScreenPosition{point, Touches(view_.rect, point)};
}

std::optional<Point> CMapCanvas::GeoToScreen3D(GeoPoint position) const {
  if (!loaded_) return std::nullopt;
  const auto dots = DegToDot(position);
  const std::optional<Point> point =
      dots.inside ? enhanced_view_.MapPoint(Transform().ToRaster(dots.point)) : std::nullopt;
  if (!point) return std::nullopt;
  return *point + view_.rect.TopLeft();
}

std::optional<Point> CMapCanvas::DotsToScreen(DotPoint dots) const {
  if (!loaded_) return std::nullopt;
  return Transform().ToRaster(dots) + RasterOrigin();
}

Converted<GeoPoint> CMapCanvas::ScreenToGeo(Point point, ScreenArea area) const {
  if (!loaded_) return {view_.centre, false};
  if (area == ScreenArea::kViewOnly && !Touches(view_.rect, point)) return {DotToDeg(Transform().centre).point, false};
  return {DotToDeg(Transform().ToDots(point - RasterOrigin())).point, true};
}

bool CMapCanvas::CenterOnScreenPoint(Point point) {
  const Converted<GeoPoint> position = ScreenToGeo(point, ScreenArea::kViewOnly);
  // Stored even when the point is outside the view: the centre then becomes the picture's middle.
  // Without a map it stays unchanged.
  view_.centre = position.point;
  return position.inside;
}

std::optional<MapHit> CMapCanvas::HitTest(Point point, HitTargets targets) const {
  if (!loaded_) return std::nullopt;
  // The icons of a flat picture are part of the raster; those of a tilted one stand on the screen.
  const Point icon_origin = enhanced_3d_active_ ? Point() : RasterOrigin();
  const auto icon =
      targets == HitTargets::kIconsAndMap ? renderer_.Icons().FindIconAt(point - icon_origin) : std::nullopt;
  // With an icon hit, the position is that of its anchor, not of the tap. The origin is added back
  // because ScreenToRaster expects a screen pixel.
  const std::optional<Point> pixel = ScreenToRaster(icon ? icon->anchor + icon_origin : point);
  if (!pixel) return std::nullopt;
  const Converted<GeoPoint> position = DotToDeg(Transform().ToDots(*pixel));
  if (!position.inside) return std::nullopt;
  return icon_source_.DescribeHit(icon, position.point);
}

std::optional<Point> CMapCanvas::ScreenToRaster(Point point) const {
  if (enhanced_3d_active_) return enhanced_view_.ScreenToRaster(point - view_.rect.TopLeft());
  if (!Touches(view_.rect, point)) return std::nullopt;
  return point - RasterOrigin();
}

void CMapCanvas::UpdateVehicleMotion(bool apply, double vx_mps, double vy_mps) {
  // Following resumes before the filter runs, and stays on until other code clears the setting.
  if (!view_.keep_vehicle_in_view && !motion_.IsManualZoomHeld()) view_.keep_vehicle_in_view = true;
  const auto advice = motion_.Update(vx_mps, vy_mps, GetOrientation(), zoom_);
  if (!apply) return;
  view_.angle_deg = advice.angle_deg;
  // Goes through SetScale rather than StepZoomTo, so that automatic zooming does not start a
  // manual hold.
  if (view_.auto_zoom) SetScale(advice.zoom);
}

// The filter answers in radians, while the view keeps its angle in degrees.
void CMapCanvas::TurnLeft() { view_.angle_deg = ToDegrees(motion_.TurnLeft(GetOrientation())); }

void CMapCanvas::TurnRight() { view_.angle_deg = ToDegrees(motion_.TurnRight(GetOrientation())); }

}  // namespace wendomarix
