/*
 * Turns taps and drags on a vertical slider into a pixel position, counted upward from the bottom
 * of the track. Layout, run at each paint, fits the track between the two buttons; the stylus
 * methods move the thumb, and Notify tells the parent. A drag holds the capture and reports once,
 * on release.
 */
#include "ui/zoom_slider.h"

#include <algorithm>

#include "foundation/interface/skin.h"

namespace wendomarix {
namespace {

constexpr int kButtonStep = 1;
constexpr int kBarStep = 8;

}  // namespace

bool CZoomSlider::Create(Window& parent, const Rect& rect, std::optional<int> command) {
  zoom_in_ = LoadStdBitmapPiece(u"ZOOM_IN");
  zoom_out_ = LoadStdBitmapPiece(u"ZOOM_OUT");
  thumb_ = LoadStdBitmap(u"SLIDER");
  bar_ = LoadStdBitmapPiece(u"BAR_SLIDER");
  command_ = command;
  // Provisional: the whole height counts as track until the first Layout takes off the buttons and
  // half the thumb.
  track_top_ = rect.top;
  track_bottom_ = rect.bottom;
  Window::Create(parent, rect);
  return Exists();
}

void CZoomSlider::SetPos(int position) {
  if (HasCapture() || position < 0 || position > GetRange() || position == GetPos()) return;
  thumb_y_ = track_bottom_ - position;
  Invalidate();
}

Rect CZoomSlider::BarRect() const {
  return {0, zoom_in_.Height(), bar_.Width(), ClientRect().bottom - zoom_out_.Height()};
}

Rect CZoomSlider::ThumbRect() const {
  const int half = thumb_.picture.Height() / 2;
  return {0, thumb_y_ - half, GetWidth(), thumb_y_ + half};
}

// The track is the range of the thumb's centre, so it ends half a thumb inside the bar. With a
// track of 0 to 100 and position 50, a new track of 20 to 70 gives 70 - 50 * 50 / 100 = 45, again
// the middle.
void CZoomSlider::Layout() {
  const int half = thumb_.picture.Height() / 2;
  const int top = BarRect().top + half;
  // Keeps the range from turning negative when the bar is shorter than the thumb.
  const int bottom = std::max(top, BarRect().bottom - half);
  // The parent may have set the position on the old track; the same share of the new one shows the same zoom.
  if ((top != track_top_ || bottom != track_bottom_) && GetRange() > 0)
    thumb_y_ = bottom - GetPos() * (bottom - top) / GetRange();
  // Replaced only now, because GetPos and GetRange above read the old track.
  track_top_ = top;
  track_bottom_ = bottom;
  thumb_y_ = std::clamp(thumb_y_, top, bottom);
}

void CZoomSlider::OnPaint(DrawContext& context) {
  Layout();
  context.Blit({}, zoom_in_);
  context.Blit({0, BarRect().bottom}, zoom_out_);
  context.StretchBlit(BarRect(), bar_, bar_.Bounds());
  context.StretchBlit(ThumbRect(), thumb_.picture, thumb_.picture.Bounds(), thumb_.KeyColor());
}

void CZoomSlider::OnStylusDown(Point point) {
  if (point.y >= ThumbRect().top && point.y <= ThumbRect().bottom) return SetCapture();
  if (point.y <= BarRect().top) {
    thumb_y_ -= kButtonStep;
  } else if (point.y >= BarRect().bottom) {
    thumb_y_ += kButtonStep;
  } else {
    thumb_y_ += point.y >= thumb_y_ ? kBarStep : -kBarStep;
    // A step of eight can overshoot, so it is clamped before the parent hears of it.
    Layout();
  }
  Invalidate();
  Notify();
}

void CZoomSlider::OnStylusMove(Point point) {
  if (!HasCapture() || point.y < track_top_ || point.y > track_bottom_) return;
  thumb_y_ = point.y;
  Invalidate();
}

void CZoomSlider::OnStylusUp(Point /*point*/) {
  if (!HasCapture()) return;
  ReleaseCapture();
  Notify();
}

void CZoomSlider::Notify() {
  if (command_) Parent()->SendCommand(*command_);
}

}  // namespace wendomarix
