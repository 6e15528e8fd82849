#pragma once

#include "app/display_mode.h"
#include "app/session/route_session.h"
#include "app/window/gps_cell.h"
#include "display/road/map_view.h"
#include "foundation/raster/offscreen_surface.h"

namespace wendomarix {

struct MainLayout {
  Rect sign_box;  ///< Over the map while the route has maneuvers.
  PanelCells sign_cells;
  Rect map;
  Rect slider;
  Rect status_box;  ///< These two lie under the map in a car.
  Rect gps_cell;
  Rect maneuver_list;
};

/// Lays out and draws what the main window shows of a session.
class MainView {
 public:
  explicit MainView(RouteSession& session) : session_(session) {}

  void LoadPictures() { gps_cell_.LoadPictures(); }
  DisplayMode Mode() const { return mode_; }
  void SetMode(DisplayMode mode);
  /// Also gives the canvas its view rectangle.
  void Relayout(const Rect& client, int slider_width);
  const MainLayout& Layout() const { return layout_; }

  void DrawAll(DrawContext& context, std::optional<Point> pan);
  /// While the map is held, `pan` is how far the stylus has dragged it.
  void DrawMapFrame(DrawContext& context, std::optional<Point> pan, Redraw redraw = Redraw::kIfChanged);
  void DrawManeuverSign(DrawContext& context) const;
  void DrawGpsBars(DrawContext& context);
  /// Draws it only when it is another than before.
  void ShowStatus(DrawContext& context, const Text& text);
  void ClearStatus() { status_.clear(); }

 private:
  PanelColors Colors() const;
  void RenderMap(Redraw redraw);
  void DrawFullViewSign(DrawContext& context) const;
  void DrawPanPreview(DrawContext& context, Point pan) const;
  void DrawStatusLine(DrawContext& context) const;

  RouteSession& session_;
  DisplayMode mode_ = DisplayMode::kFlat;
  MainLayout layout_;
  COffscreenSurface map_surface_;
  GpsCell gps_cell_;
  Text status_;
};

}  // namespace wendomarix
