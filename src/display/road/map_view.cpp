/*
 * Keeps a finished picture of the roads in an offscreen raster and copies it to the target, so
 * that a frame without relevant changes costs only the copy and the overlays. LoadMapView has to
 * run first: it sets the units, the raster and the bitmaps, and lifts the flag that makes Draw
 * return at once. Draw compares the wanted look with that of the kept picture and, on a
 * difference, fetches the surroundings, marks the route and paints. Painting also stores the
 * camera, from which GeoToScreen and HitTest answer, so both match the last picture.
 */
#include "display/road/map_view.h"

#include <cstdlib>

#include "display/overlay/markers.h"
#include "display/overlay/resource_bitmaps.h"
#include "display/view/picture_view.h"
#include "display/view/vehicle_motion_filter.h"
#include "foundation/fatal_error.h"
#include "mapdb/map_host.h"
#include "mapdb/map_list.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

struct RoadColors {
  Color ground;
  Color path;
  Color road;
};

constexpr RoadColors kDayColors{Color::FromRgb(0xD6D3BD), Color::FromRgb(0xA5A2A5), Color::FromRgb(0x605A60)};
constexpr RoadColors kNightColors{kBlack, Color::FromRgb(0x6E6C6E), Color::FromRgb(0xD4D480)};
constexpr BoxColors kNoRoadsColors{Color::FromRgb(0x606060), Color::FromRgb(0xFFFF00), Color::FromRgb(0x606060)};

constexpr int kSmallestSide = 2;
/// In view units, along either axis. A longer move fetches the surroundings anew.
constexpr int kLongestMoveWithoutRefill = 250;

constexpr int kShortestDistance = 500;
// The segment radius in road_segments.cpp is this plus the longest move, 1500 + 250 = 1750, so the
// three have to change together.
constexpr int kLongestDistance = 1500;
/// Roads widen with the view distance, so that they stay visible.
constexpr double kNarrowestHalfWidth = 3;
constexpr double kWidestHalfWidth = 5;

const RoadColors& ColorsOf(const RoadViewState& state) { return state.day_colors ? kDayColors : kNightColors; }

}  // namespace

// The refill centre and the camera belong to the previous map, so both are dropped. busy_ starts
// out true and is cleared last, which keeps Draw out until the raster and the bitmaps exist.
void CMapView::LoadMapView(Size work_area) {
  units_ = ViewUnits(map_.GetMetersPerDot());
  refill_centre_.reset();
  camera_.reset();
  RefreshPois();
  Resize(work_area);
  CreateDrawingTools();
  busy_ = false;
}

void CMapView::Resize(Size work_area) {
  Invalidate();
  // The overhang of 6 is added left, right and below, but not on top. An empty work area still
  // gives a raster of 14 by 8.
  const Size size{std::max(work_area.width, kSmallestSide) + 2 * RoadCamera::kOverhang,
                  std::max(work_area.height, kSmallestSide) + RoadCamera::kOverhang};
  if (!raster_.Create(size, kDayColors.ground)) {
    FatalError(FatalCode::kNoMemory, u"No free memory...", u"ResizeMapListCanvas Error:");
  }
  symbols_.Resize(raster_.GetSize());
}

void CMapView::CreateDrawingTools() {
  cursor_ = LoadResourceBitmap(ResourceBitmap::kVehicleHeadingUp);
  cursor_without_fix_ = LoadResourceBitmap(ResourceBitmap::kVehicleWithoutFix);
  pin_ = LoadResourceBitmap(ResourceBitmap::kPositionPin);
  destination_arrow_ = LoadResourceBitmap(ResourceBitmap::kDestinationArrow);
}

bool CMapView::SetViewDistance(int distance) {
  if (distance < kShortestDistance || distance > kLongestDistance) return false;
  distance_ = distance;
  // The half width runs from 3 at 500 to 5 at 1500, so 1000 gives a share of 0.5 and a half width
  // of 4. A distance out of range has returned above, with nothing changed and no hold started.
  const double share = static_cast<double>(distance - kShortestDistance) / (kLongestDistance - kShortestDistance);
  half_width_ = static_cast<int>(std::lround(std::lerp(kNarrowestHalfWidth, kWidestHalfWidth, share)));
  motion_.StartManualHold();
  return true;
}

void CMapView::Draw(DrawContext& target, const RoadViewState& state, Redraw redraw) {
  if (busy_) return;
  // The assignment yields busy_ itself, so the guard sets the flag and keeps a reference with
  // which to clear it on leaving. A nested call returns before it makes a guard, and so cannot
  // clear the flag of the outer one.
  struct Guard {
    bool& busy;
    ~Guard() { busy = false; }
  } const guard{busy_ = true};
  placement_ = state.rect;

  const Converted<DotPoint> centre = map_.DegToDot(state.centre);
  const Look look{units_.FromDots(centre.point), state.rect.GetSize(), state.day_colors};
  if (!centre.inside) {
    // Without a camera the overlays are skipped, and the first frame back on the map is sure to
    // draw a new picture.
    camera_.reset();
    raster_.Fill(ColorsOf(state).ground);
    DrawNoRoadsMessage();
  } else if (!camera_ || look != look_ || view_changed_ || redraw == Redraw::kForced || symbols_.IsRefreshPending()) {
    // This comes first, because both calls below read look_.
    look_ = look;
    FetchSurroundings(state, centre.point);
    DrawPicture(state);
  }
  // The source rectangle starts at raster column 6 and row 0, which leaves the overhang out of the
  // copy.
  target.Blit(placement_.TopLeft(), raster_.GetSurface(), placement_.Moved(-RasterOrigin()));
  if (camera_) DrawOverlays(target, state);
}

void CMapView::FetchSurroundings(const RoadViewState& state, DotPoint centre_dots) {
  const ViewPoint centre = look_.centre;
  // The move is measured from the last refill and not from the last frame, so small steps add up.
  // At 250 along an axis the segments stay, at 251 they are replaced.
  const bool refill = !refill_centre_ || std::abs(refill_centre_->x - centre.x) > kLongestMoveWithoutRefill ||
                      std::abs(refill_centre_->y - centre.y) > kLongestMoveWithoutRefill;
  if (refill || symbols_.IsRefreshPending()) symbols_.CollectPois(centre_dots);
  if (refill) {
    segments_.Refill(map_, state.centre, units_);
    refill_centre_ = centre;
  }
  // Fresh segments are only roads or paths, so the route has to be marked after the refill, not
  // before it.
  if (refill || view_changed_) route_.Mark(segments_, map_, units_, state.route);
  view_changed_ = false;
}

void CMapView::DrawPicture(const RoadViewState& state) {
  const RoadCamera& camera = camera_.emplace(look_.centre, state.heading, distance_, look_.size);
  const RoadColors& colors = ColorsOf(state);
  DrawContext& dc = raster_.GetDC();
  Band band(camera, half_width_);

  raster_.Fill(colors.ground);
  // Later layers cover earlier ones: paths, ring, roads, route, signposts. The ring selects a
  // colour of its own, so the road colour must be selected after it.
  SelectBandColor(dc, colors.path);
  bool drew = segments_.FillBands(dc, band, BandClass::kPath);
  route_.DrawDestinationRing(dc, camera);
  SelectBandColor(dc, colors.road);
  drew |= segments_.FillBands(dc, band, BandClass::kRoad);
  if (!state.route.items.empty()) drew |= route_.DrawRoute(dc, band, segments_);
  if (!drew) DrawNoRoadsMessage();
  symbols_.DrawPoiSymbols(dc, camera, units_);
}

void CMapView::DrawNoRoadsMessage() {
  DrawContext& dc = raster_.GetDC();
  const Text text = MapInterfaceText(u"IDS_NOROADSAROUND");
  // The text is centred in the part of the raster that gets copied, not in the overhang.
  const Rect visible = placement_.Moved(-RasterOrigin());
  const Size size{visible.Width(), MeasureWrappedTextBox(dc, text, visible, FontChoice::kMain).Height()};
  DrawWrappedTextBox(dc, text, visible.Centred(size), Align::kCentre, kNoRoadsColors, FontChoice::kMain);
}

// Needs a camera. The markers go onto the target after the copy and not into the raster, so the
// kept picture can serve again when only the vehicle, the fix or the marked point has changed.
void CMapView::DrawOverlays(DrawContext& target, const RoadViewState& state) const {
  if (state.vehicle_mode == VehicleType::kCar) {
    const Surface& cursor = state.fix == GpsFix::kPresent ? cursor_ : cursor_without_fix_;
    DrawMarker(target, cursor, cursor.Bounds().Centre(), camera_->CentrePixel() + RasterOrigin(), placement_);
  } else if (const std::optional<Point> vehicle = GeoToScreen(state.vehicle)) {
    DrawMarker(target, pin_, kPositionPinTip, *vehicle, placement_);
  }
  if (const std::optional<Point> foot = route_.ArrowFoot(*camera_)) {
    // The arrow is held by the middle of its bottom edge: a bitmap of 20 by 30 gives {10, 30}.
    const Point tip{destination_arrow_.Width() / 2, destination_arrow_.Height()};
    DrawMarker(target, destination_arrow_, tip, *foot + RasterOrigin(), placement_);
  }
  if (const auto mark = state.marked_point ? GeoToScreen(*state.marked_point) : std::nullopt) {
    DrawMarkedPoint(target, *mark);
  }
}

std::optional<Point> CMapView::GeoToScreen(GeoPoint position) const {
  if (!camera_) return std::nullopt;
  const Converted<DotPoint> dots = map_.DegToDot(position);
  const std::optional<Point> pixel = dots.inside ? camera_->ProjectPoint(units_.NearestTo(dots.point)) : std::nullopt;
  // A point within the camera's planes can still fall into the overhang, which the target does not
  // show.
  if (!pixel || !Touches(placement_, *pixel + RasterOrigin())) return std::nullopt;
  return *pixel + RasterOrigin();
}

std::optional<MapHit> CMapView::HitTest(Point point, HitTargets targets) const {
  if (!camera_ || !Touches(placement_, point)) return std::nullopt;
  const Point pixel = point - RasterOrigin();
  const auto symbol = targets == HitTargets::kIconsAndMap ? symbols_.FindSymbolAt(pixel) : std::nullopt;
  // A signpost rises above its foot, so the ground behind the touched pixel is not where the POI
  // stands. The anchor is.
  const Converted<GeoPoint> position = map_.DotToDeg(camera_->Unproject(symbol ? symbol->anchor : pixel, units_));
  if (!position.inside) return std::nullopt;
  return icons_.DescribeHit(symbol, position.point);
}

}  // namespace wendomarix
