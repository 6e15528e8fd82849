#include "platform/gui/controls/track_bar.h"

#include <algorithm>

#include "platform/gfx/smooth_shapes.h"

namespace wendomarix {
namespace {

constexpr int kThumbSide = 14;
constexpr int kRailHeight = 4;

}  // namespace

void TrackBar::SetRange(int maximum, int page) {
  maximum_ = std::max(1, maximum);
  page_ = page;
  SetPosition(position_);
}

void TrackBar::SetPosition(int position) {
  if (HasCapture()) return;
  position_ = std::clamp(position, 0, maximum_);
  Invalidate();
}

int TrackBar::Travel() const { return std::max(1, ClientRect().Width() - kThumbSide); }

Rect TrackBar::Thumb() const {
  return Rect::At(Travel() * position_ / maximum_, (ClientRect().Height() - kThumbSide) / 2, kThumbSide, kThumbSide);
}

void TrackBar::PaintControl(DrawContext& context) {
  const Color color = IsEnabled() ? theme::kAccent : theme::kGreyedInk;
  Rect rail = ClientRect().Centred({Travel(), kRailHeight});
  FillSmoothRoundRect(context, rail, kRailHeight / 2.0, theme::kRule);
  rail.right = Thumb().Centre().x;
  FillSmoothRoundRect(context, rail, kRailHeight / 2.0, color);
  FillSmoothRoundRect(context, Thumb(), kThumbSide / 2.0, color);
}

void TrackBar::OnStylusDown(Point point) {
  SetFocus();
  if (point.x < Thumb().left) return MoveTo(position_ - page_);
  if (point.x >= Thumb().right) return MoveTo(position_ + page_);
  SetCapture();
}

void TrackBar::OnStylusMove(Point point) {
  if (HasCapture()) MoveTo(((point.x - kThumbSide / 2) * maximum_ + Travel() / 2) / Travel());
}

void TrackBar::OnKeyDown(Key key) {
  if (key == Key::kLeft || key == Key::kUp) MoveTo(position_ - 1);
  if (key == Key::kRight || key == Key::kDown) MoveTo(position_ + 1);
}

void TrackBar::MoveTo(int position) {
  position = std::clamp(position, 0, maximum_);
  if (position == position_) return;
  position_ = position;
  Invalidate();
  if (on_move) on_move();
}

}  // namespace wendomarix
