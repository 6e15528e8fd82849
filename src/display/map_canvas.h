#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "display/icons/icon_source.h"
#include "display/map_hit.h"
#include "display/overlay/compass_rose.h"
#include "display/overlay/markers.h"
#include "display/render/map_renderer.h"
#include "display/road/map_view.h"
#include "display/tilted/enhanced_view.h"
#include "display/view/vehicle_motion_filter.h"
#include "display/view/view_settings.h"
#include "display/view/zoom_levels.h"
#include "mapdb/map_list.h"
#include "mapdb/marked_collections.h"

namespace wendomarix {

/// Where a position on the map lies on the screen.
struct ScreenPosition {
  Point point;
  bool in_view = false;  ///< Whether it lies in the view rectangle or on its right or bottom edge.
};

/// Whether the caller can show the map tilted, should `ViewSettings::enhanced_3d` ask for that.
enum class Tilt { kNever, kAllowed };
enum class ScreenArea { kAnywhere, kViewOnly };

/// An open map with everything that it takes to show it. One canvas serves the main window and every dialog with a map.
///
/// Its users set up `View`, call `DrawMap` to bring the off-screen picture up to date, and `Paint` to show it. That
/// picture is larger than the view, so a small move only shifts the part that is copied. Conversions between the screen
/// and the map describe the picture of the last `DrawMap`. Without a loaded map nothing is drawn or converted.
class CMapCanvas : public MapList {
 public:
  /// Highlight sets. Later ones are drawn over earlier ones.
  static constexpr int kRouteSet = 0;
  static constexpr int kStreetSet = 1;
  static constexpr int kCrossingStreetSet = 2;
  static constexpr int kHighlightSetCount = 20;

  CMapCanvas();

  /// Opens a map in place of the present one, and looks at its centre from the zoom value of its last scale, north up,
  /// in day colours, in a car and in metric units. A failure is reported in a message. Only the road view needs the
  /// size of the work area.
  bool LoadMap(const Path& map_path, const Path& tab_path, Size canvas_size, Size work_area = {});
  bool IsLoaded() const { return loaded_; }
  /// Gives the off-screen picture another size, and turns the map north up.
  void ResizeMapCanvas(Size size);
  void LoadSymbolBitmaps() { cursor_.LoadSymbolBitmaps(); }

  ViewSettings& View() { return view_; }
  const ViewSettings& View() const { return view_; }
  CCompassRose& Compass() { return compass_; }
  CMapView& RoadView() { return road_view_; }
  const CMapView& RoadView() const { return road_view_; }
  const FontStyle& GetLabelFont() const { return renderer_.Labels().GetFont(); }

  /// Draws for as long as the time budget allows. True when the picture has changed or moved, and wants painting; a
  /// call from within another, as a message box can cause, only says so.
  bool DrawMap(Tilt tilt = Tilt::kNever);
  /// `DrawMap` until nothing changes, four times at most.
  void DrawMapInSlices(Tilt tilt = Tilt::kNever);
  /// Makes the next `DrawMap` start a new picture.
  void ClearHeading() { picture_valid_ = false; }

  /// Copies the picture into the view rectangle, and adds the compass, the cursor, the scale bar and the marked point.
  void Paint(DrawContext& dc, GpsFix fix = GpsFix::kPresent);
  /// The same, but a picture that was drawn to be tilted is shown so, with signposts and without the scale bar.
  void Paint(CRasterCanvas& target, GpsFix fix = GpsFix::kPresent);
  /// Fills the view rectangle with the road view instead: around a car, else around the centre. It needs no `DrawMap`.
  void DrawRoadView(DrawContext& dc, const ShownRoute& route, GpsFix fix, Redraw redraw);
  /// First draws a path into the picture, where it stays until a new one is started. The marked point is left out.
  void PaintWithPath(DrawContext& dc, std::span<const DotPoint> path);

  /// Zoom values are explained at `kOneToOneZoom`.
  std::uint32_t GetZoom() const { return zoom_; }
  /// Gives the value that was stored: the nearest that the map allows.
  std::uint32_t SetScale(std::uint32_t zoom);
  /// One step, which starts the manual hold. False at the map's limit.
  bool ZoomIn();
  bool ZoomOut();
  /// The same by a factor of two.
  bool HalveZoom() { return StepZoomTo(zoom_ / 2); }
  bool DoubleZoom() { return StepZoomTo(zoom_ * 2); }
  /// From 0, closest in, to `range`.
  int ScaleToSliderPos(int range) const { return levels_.SliderPosition(zoom_, range); }
  /// Stores and gives the zoom value of such a position.
  std::uint32_t SliderPosToScale(int position, int range);
  /// The zoom value, not yet clamped, at which two points lie `width` pixels apart; nothing for a width below 1.
  std::optional<std::uint32_t> GetZoomToFit(GeoPoint a, GeoPoint b, int width) const;
  /// The same for the north-up box that has them as corners, on a map that is turned by that angle.
  std::optional<std::uint32_t> GetZoomToFitRect(GeoPoint a, GeoPoint b, Size size, double angle_deg = 0) const;

  /// Nothing for a position outside the map.
  std::optional<ScreenPosition> GeoToScreen(GeoPoint position) const;
  /// In the tilted view as it was last painted. Nothing for a position that it does not show.
  std::optional<Point> GeoToScreen3D(GeoPoint position) const;
  std::optional<Point> DotsToScreen(DotPoint dots) const;
  /// A point beside the map gives the map's middle, and still counts as `inside`. A point outside `area` does not, and
  /// gives the picture's middle.
  Converted<GeoPoint> ScreenToGeo(Point point, ScreenArea area) const;
  /// False for a point outside the view.
  bool CenterOnScreenPoint(Point point);
  /// In the last picture, flat or tilted. Nothing outside the view or beside the map.
  std::optional<MapHit> HitTest(Point point, HitTargets targets) const;

  void SetCurrentPosition(GeoPoint position) { view_.vehicle = position; }
  /// Feeds the motion filter, and brings the view back to the vehicle once the manual hold is over. With `apply` the
  /// map also turns with the heading and, if `ViewSettings::auto_zoom` is on, zooms with the speed.
  void UpdateVehicleMotion(bool apply, double vx_mps, double vy_mps);
  VehicleMotionFilter& Motion() { return motion_; }
  /// The turn keys: the filter's operation, whose result becomes the map angle.
  void TurnLeft();
  void TurnRight();

  void SetMarkedPoint(GeoPoint position) { marked_point_ = position; }
  void ClearMarkedPoint() { marked_point_.reset(); }
  const std::optional<GeoPoint>& GetMarkedPoint() const { return marked_point_; }

  MarkedCollections& HighlightSet(int set) { return highlight_sets_.at(set); }
  const MarkedCollections& HighlightSet(int set) const { return highlight_sets_.at(set); }
  void ClearMarkedCollections();
  /// Adds the link with that global number, if the map has it.
  void MarkLinkInSet(int set, int link);

  /// Binds a database, or none, and reads anew which of its classes are shown. The caller keeps it alive while bound.
  void AttachPoiDatabase(CPoiDatabase* database);
  CPoiDatabase* GetPoiDatabase() const { return icon_source_.GetPoiDatabase(); }
  /// Shows the favourites of the categories that the list file in `folder` names.
  void LoadFavoriteLayers(const Path& folder, TextView list_file_name);

  /// Called around every route calculation. The canvas has nothing to do then.
  void OnRouteCalculationStart() {}
  void OnRouteCalculationEnd() {}

 private:
  enum class DrawState { kNeverDrawn, kDrawing, kDrawn };
  enum class Perspective { kFlat, kTilted };

  void InitView(Size canvas_size);
  void CheckLabelFont();

  bool UpdatePicture();
  PictureLook RequestedLook() const;
  bool AnyMarkedCollectionChanged() const;
  void UpdateDrawingCentre();
  bool UpdateScrollOffsets();
  void RefreshProjection();

  bool CanPaint() const { return loaded_ && draw_state_ == DrawState::kDrawn; }
  void PaintPicture(DrawContext& dc, GpsFix fix);
  void DrawVehicleCursor(DrawContext& dc, GpsFix fix, Perspective perspective) const;
  void PaintTilted(CRasterCanvas& target, GpsFix fix);
  void DrawCompass(DrawContext& dc);
  std::optional<Point> VehicleOnScreen(Perspective perspective) const;
  Point TravelDirection(Perspective perspective) const;

  const ViewTransform& Transform() const { return renderer_.View().transform; }
  /// Added to a raster pixel, it gives the screen pixel.
  Point RasterOrigin() const { return view_.rect.TopLeft() - scroll_; }
  Orientation GetOrientation() const { return view_.heading_up ? Orientation::kHeadingUp : Orientation::kNorthUp; }
  /// The raster pixel under a screen pixel of the view.
  std::optional<Point> ScreenToRaster(Point point) const;
  bool StepZoomTo(std::uint32_t zoom);

  bool loaded_ = false;
  ViewSettings view_;
  ZoomLevels levels_;
  std::uint32_t zoom_ = 0;
  VehicleMotionFilter motion_;
  std::optional<GeoPoint> marked_point_;
  std::array<MarkedCollections, kHighlightSetCount> highlight_sets_;
  IconSource icon_source_;

  MapRenderer renderer_{icon_source_};
  DrawState draw_state_ = DrawState::kNeverDrawn;
  bool picture_valid_ = false;
  bool enhanced_3d_active_ = false;  ///< The last `DrawMap` drew for the tilted view.
  Point scroll_;                     ///< The raster pixel at the view's top left.

  CCompassRose compass_;
  VehicleCursor cursor_;
  CEnhanced3DView enhanced_view_;
  CMapView road_view_{*this, icon_source_, motion_};
};

}  // namespace wendomarix
