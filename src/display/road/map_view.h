#pragma once

#include <optional>

#include "display/map_hit.h"
#include "display/road/road_symbols.h"
#include "display/road/route_overlay.h"
#include "display/view/view_settings.h"
#include "foundation/raster/offscreen_surface.h"

namespace wendomarix {

class VehicleMotionFilter;

/// What one frame of the road view shows.
struct RoadViewState {
  Rect rect;  ///< On the target.
  GeoPoint centre;
  double heading = 0;  ///< Radians counter-clockwise from north.
  bool day_colors = true;
  VehicleType vehicle_mode = VehicleType::kCar;  ///< A car is drawn at the centre, a pedestrian's pin at `vehicle`.
  GpsFix fix = GpsFix::kPresent;
  GeoPoint vehicle;
  std::optional<GeoPoint> marked_point;
  ShownRoute route;
};

/// A change of the heading or the view distance alone shows only in a forced frame.
enum class Redraw { kIfChanged, kForced };

/// The road view: the roads ahead as bands on the ground in perspective, with the route and signposts on them.
///
/// It keeps the road segments around the centre and fetches new ones only after a longer move; it keeps its last
/// picture too, and only copies that while nothing changes.
class CMapView {
 public:
  /// All three must outlive the view.
  CMapView(const MapList& map, const IconSource& icons, VehicleMotionFilter& motion)
      : map_(map), icons_(icons), motion_(motion), symbols_(icons) {}

  /// For a newly opened map. No frame may be larger than the work area.
  void LoadMapView(Size work_area);
  void Resize(Size work_area);
  void CreateDrawingTools();
  /// The icon source has changed.
  void RefreshPois() { symbols_.FreePoiArrays(); }
  /// The next frame is drawn anew, and marks its route anew.
  void Invalidate() { view_changed_ = true; }

  /// Does nothing before `LoadMapView`, or from within another call, as a message box can cause.
  void Draw(DrawContext& target, const RoadViewState& state, Redraw redraw = Redraw::kIfChanged);

  /// One step, which starts the manual hold. False at the limit.
  bool IncreaseViewDistance() { return SetViewDistance(distance_ + kDistanceStep); }
  bool DecreaseViewDistance() { return SetViewDistance(distance_ - kDistanceStep); }

  /// Where the last frame shows a position on its target. Nothing when that is out of sight.
  std::optional<Point> GeoToScreen(GeoPoint position) const;
  /// Nothing outside the last frame or beside the map.
  std::optional<MapHit> HitTest(Point point, HitTargets targets) const;

 private:
  static constexpr int kDistanceStep = 100;

  /// When any of this changes, the picture is drawn anew.
  struct Look {
    ViewPoint centre;
    Size size;
    bool day_colors = true;

    bool operator==(const Look&) const = default;
  };

  bool SetViewDistance(int distance);
  void FetchSurroundings(const RoadViewState& state, DotPoint centre_dots);
  void DrawPicture(const RoadViewState& state);
  void DrawNoRoadsMessage();
  void DrawOverlays(DrawContext& target, const RoadViewState& state) const;
  /// Added to a raster pixel, it gives the target's.
  Point RasterOrigin() const { return placement_.TopLeft() - Point{RoadCamera::kOverhang, 0}; }

  const MapList& map_;
  const IconSource& icons_;
  VehicleMotionFilter& motion_;

  bool busy_ = true;
  bool view_changed_ = true;
  int distance_ = 1000;  ///< In view units, as is the half width of a road.
  int half_width_ = 5;
  ViewUnits units_;

  std::optional<ViewPoint> refill_centre_;
  RoadSegments segments_;
  RouteOverlay route_;
  RoadSymbols symbols_;

  COffscreenSurface raster_;
  Rect placement_;
  Look look_;
  std::optional<RoadCamera> camera_;  ///< Of the picture in the raster; none while that shows no place of the map.

  Surface cursor_;
  Surface cursor_without_fix_;
  Surface pin_;
  Surface destination_arrow_;
};

}  // namespace wendomarix
