#pragma once

#include "foundation/interface/interface_records.h"
#include "platform/gui/window.h"

namespace wendomarix {

/// The zoom control beside a map: two buttons, and a thumb on the bar between them. It knows only pixels; its parent
/// converts between them and the map's zoom.
class CZoomSlider : public Window {
 public:
  /// The command is sent to the parent for each tap, and at the end of a drag.
  bool Create(Window& parent, const Rect& rect, std::optional<int> command);

  /// From the bottom of the track. Right after a tap it may lie a few pixels beyond either end.
  int GetPos() const { return track_bottom_ - thumb_y_; }
  /// Ignored during a drag, and outside 0 to `GetRange`. The parent is not told.
  void SetPos(int position);
  int GetRange() const { return track_bottom_ - track_top_; }
  int GetWidth() const { return thumb_.picture.Width(); }

 private:
  void OnPaint(DrawContext& context) override;
  void OnStylusDown(Point point) override;
  void OnStylusMove(Point point) override;
  void OnStylusUp(Point point) override;

  void Layout();
  Rect BarRect() const;
  Rect ThumbRect() const;
  void Notify();

  Surface zoom_in_;
  Surface zoom_out_;
  Surface bar_;
  SkinPiece thumb_;
  std::optional<int> command_;
  int thumb_y_ = -1;  ///< Of its centre, which moves from the top to the bottom of the track.
  int track_top_ = -1;
  int track_bottom_ = -1;
};

}  // namespace wendomarix
