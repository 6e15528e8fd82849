/*
 * Follows one part through a stroke: a press on it captures the stylus, moves update its look, and
 * a release on it acts.
 */
#include "platform/gui/pressable_window.h"

namespace wendomarix {

void PressableWindow::OnStylusDown(Point point) {
  part_ = PartAt(point);
  if (part_ == kNoPart) return;
  SetCapture();
  OnStylusMove(point);
}

void PressableWindow::OnStylusMove(Point point) {
  if (!HasCapture()) return;
  on_part_ = PartAt(point) == part_;
  Invalidate();
}

void PressableWindow::OnStylusUp(Point point) {
  if (!HasCapture()) return;
  ReleaseCapture();
  Invalidate();
  // Comes last, since the handler may destroy the window.
  if (PartAt(point) == part_) OnPartTapped(part_);
}

}  // namespace wendomarix
