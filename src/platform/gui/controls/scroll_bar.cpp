#include "platform/gui/controls/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/smooth_shapes.h"
#include "platform/gui/theme.h"

namespace wendomarix {
namespace {

constexpr int kArrowHeight = 14;
constexpr int kSmallestThumb = 18;
constexpr int kRepeatTimer = 1;
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 80;

}  // namespace

void ScrollBar::DockIn(Window& parent) {
  Rect bounds = parent.ClientRect();
  bounds.left = bounds.right - kWidth;
  if (Exists()) {
    Move(bounds);
  } else {
    Create(parent, bounds);
  }
}

void ScrollBar::SetRange(int maximum, int page) {
  maximum_ = std::max(0, maximum);
  page_ = std::max(0, page);
  SetPosition(position_);
}

void ScrollBar::SetPosition(int position) {
  position_ = std::clamp(position, 0, maximum_);
  Invalidate();
}

int ScrollBar::PositionAfter(ScrollAction action, int position) const {
  const int page_step = std::max(1, page_ - 1);
  if (action == ScrollAction::kLineUp) position -= 1;
  if (action == ScrollAction::kLineDown) position += 1;
  if (action == ScrollAction::kPageUp) position -= page_step;
  if (action == ScrollAction::kPageDown) position += page_step;
  return std::clamp(position, 0, maximum_);
}

Rect ScrollBar::Track() const { return ClientRect().Inset(0, std::min(kArrowHeight, ClientRect().Height() / 2)); }

Rect ScrollBar::Thumb() const {
  if (maximum_ == 0) return {};
  const Rect track = Track();
  const int by_page = static_cast<int>(std::int64_t{track.Height()} * page_ / (std::int64_t{maximum_} + page_));
  const int height = std::min(std::max(by_page, kSmallestThumb), track.Height());
  const int top = track.top + static_cast<int>(std::int64_t{track.Height() - height} * position_ / maximum_);
  return {track.left, top, track.right, top + height};
}

ScrollAction ScrollBar::ActionAt(int y) const {
  if (y < Track().top) return ScrollAction::kLineUp;
  if (y >= Track().bottom) return ScrollAction::kLineDown;
  if (y < Thumb().top) return ScrollAction::kPageUp;
  return y >= Thumb().bottom ? ScrollAction::kPageDown : ScrollAction::kThumb;
}

void ScrollBar::OnPaint(DrawContext& context) {
  const Rect client = ClientRect();
  context.FillRect(client, theme::kPanel);
  const Color ink = maximum_ > 0 ? theme::kAccent : theme::kRule;
  DrawChevron(context, {client.Centre().x, Track().top / 2}, Pointing::kUp, ink);
  DrawChevron(context, {client.Centre().x, client.bottom - 1 - Track().top / 2}, Pointing::kDown, ink);
  const Rect thumb = Thumb().Inset(3, 0);
  const bool dragged = HasCapture() && held_action_ == ScrollAction::kThumb;
  FillSmoothRoundRect(context, thumb, thumb.Width() / 2.0, dragged ? theme::kAccent : theme::kEdge);
}

void ScrollBar::OnStylusDown(Point point) {
  if (maximum_ == 0) return;
  SetCapture();
  Invalidate();
  stylus_y_ = point.y;
  grip_y_ = point.y - Thumb().top;
  held_action_ = ActionAt(point.y);
  if (held_action_ == ScrollAction::kThumb) return;
  SetTimer(kRepeatTimer, kFirstRepeatMs);
  Report(held_action_, position_);
}

void ScrollBar::OnStylusMove(Point point) {
  stylus_y_ = point.y;
  const int travel = Track().Height() - Thumb().Height();
  if (!HasCapture() || held_action_ != ScrollAction::kThumb || travel <= 0) return;
  const double share = std::clamp(static_cast<double>(point.y - grip_y_ - Track().top) / travel, 0.0, 1.0);
  Report(ScrollAction::kThumb, static_cast<int>(std::lround(share * maximum_)));
}

void ScrollBar::OnStylusUp(Point /*point*/) {
  ReleaseCapture();
  KillTimer(kRepeatTimer);
  Invalidate();
}

void ScrollBar::OnTimer(int id) {
  if (!HasCapture()) return OnStylusUp({});
  SetTimer(id, kRepeatMs);
  if (ActionAt(stylus_y_) == held_action_) Report(held_action_, position_);
}

void ScrollBar::Report(ScrollAction action, int position) const {
  if (on_scroll) on_scroll(action, position);
}

}  // namespace wendomarix
