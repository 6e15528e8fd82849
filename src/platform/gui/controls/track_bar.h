#pragma once

#include "platform/gui/controls/control.h"

namespace wendomarix {

/// A horizontal slider. A tap beside its thumb moves it by a page.
class TrackBar : public Control {
 public:
  /// The user has moved the thumb. `SetPosition` does not call it.
  std::function<void()> on_move;

  /// Positions run from 0 to `maximum`.
  void SetRange(int maximum, int page);
  /// Has no effect while the user holds the thumb.
  void SetPosition(int position);
  int Position() const { return position_; }

 protected:
  void PaintControl(DrawContext& context) override;
  void OnStylusDown(Point point) override;
  void OnStylusMove(Point point) override;
  void OnStylusUp(Point /*point*/) override { ReleaseCapture(); }
  void OnKeyDown(Key key) override;
  bool IsTabStop() const override { return true; }

 private:
  int Travel() const;
  Rect Thumb() const;
  void MoveTo(int position);

  int maximum_ = 100;
  int page_ = 10;
  int position_ = 0;
};

}  // namespace wendomarix
