#pragma once

#include "places/common/preview_markers.h"
#include "ui/double_tap.h"
#include "ui/zoom_slider.h"

namespace wendomarix {

class MarkedCollections;

/// The map inside a place dialog. It shows the request's canvas, which it shares with the main window, and changes that
/// canvas's view: the stylus pans, the left and right keys turn, and the other two and the slider zoom.
class CMapPreviewWnd : public Window {
 public:
  static constexpr int kFollowPeriodMs = 400;

  bool pans = true;
  /// Cleared by a dialog that follows the vehicle with a timer of its own.
  bool follows_vehicle = true;
  /// Draws over the map and its markers.
  std::function<void(DrawContext& context)> on_overlay;
  std::function<void(Point point)> on_double_tap;

  /// It starts hidden. The request must outlive it.
  void Create(NavigationRequest& request, Window& parent);
  /// In place of `SetVisible`: showing also takes the canvas's view over.
  void SetShown(bool shown);

  PreviewMarkers& Markers() { return markers_; }
  /// What `Marker::kPath` draws.
  void SetPathPoints(std::vector<DotPoint> points);

  /// One level above the closest.
  void ZoomToNearDetail();
  void ZoomToStreet(const MarkedCollections& street);
  /// Fits both highlighted streets into the view.
  void ZoomToIntersection();

 private:
  static constexpr Tick kBounceMs = 10;

  struct Drag {
    Point start;
    Point current;
    Tick press_time = 0;
    bool moved = false;
  };

  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnDestroy() override;
  void OnCommand(int command) override;
  void OnTimer(int id) override;
  void OnStylusDown(Point point) override;
  void OnStylusMove(Point point) override;
  void OnStylusUp(Point point) override;
  void OnKeyDown(Key key) override;
  bool WantsAllKeys() const override { return true; }
  bool IsTabStop() const override { return true; }

  CMapCanvas& Canvas() const;
  Rect MapRect() const;
  void TakeOverView();
  void PaintMap(DrawContext& context);
  void PaintDragged(DrawContext& context);
  void EndDrag();
  void Turn(int degrees);

  NavigationRequest* request_ = nullptr;
  PreviewMarkers markers_;
  std::vector<DotPoint> path_;
  bool path_changed_ = false;
  CZoomSlider slider_;
  int slider_position_ = -1;  ///< What the slider was last told, counted from the closest zoom.
  int angle_deg_ = 0;
  std::optional<Drag> drag_;
  DoubleTap double_tap_{kBounceMs};
};

}  // namespace wendomarix
