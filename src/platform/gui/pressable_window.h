#pragma once

#include "platform/gui/window.h"

namespace wendomarix {

/// A window with parts that act like buttons: a part shows pressed while the stylus is on it, and acts when the stylus
/// is lifted there.
class PressableWindow : public Window {
 protected:
  static constexpr int kNoPart = -1;

  virtual int PartAt(Point point) const = 0;
  /// The window may be gone when this returns.
  virtual void OnPartTapped(int part) = 0;
  int PressedPart() const { return on_part_ && HasCapture() ? part_ : kNoPart; }

  void OnStylusDown(Point point) override;
  void OnStylusMove(Point point) override;
  void OnStylusUp(Point point) override;

 private:
  int part_ = kNoPart;
  bool on_part_ = false;
};

}  // namespace wendomarix
