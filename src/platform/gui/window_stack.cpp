/*
 * Orders the top-level windows, decides which of them take input and need painting, and composes
 * the frame from their pixels. The window list runs from bottom to top with the top-most windows
 * in one block at its end; Raise keeps it so. The modal list is separate: being in it governs
 * input, not the place on the screen.
 */
#include "platform/gui/window_stack.h"

#include <algorithm>

#include "platform/gui/theme.h"

namespace wendomarix {
namespace {

Window* InnermostAt(const std::vector<Window*>& windows, Point point) {
  // Searches from the end, as later windows lie above earlier ones. A disabled window still takes
  // the hit itself but hides its children from it.
  const auto hit = std::find_if(windows.rbegin(), windows.rend(), [&](const Window* window) {
    return window->Style().visible && window->ScreenBounds().Contains(point);
  });
  if (hit == windows.rend()) return nullptr;
  Window* child = (*hit)->IsEnabled() ? InnermostAt((*hit)->Children(), point) : nullptr;
  return child ? child : *hit;
}

}  // namespace

void WindowStack::Raise(Window& window) {
  std::erase(windows_, &window);
  const auto is_top_most = [](const Window* other) { return other->Style().top_most; };
  // Inserts a normal window just below the first top-most one: raising A in A, B, bar gives B, A,
  // bar when only the bar is top-most.
  windows_.insert(window.Style().top_most ? windows_.end() : std::ranges::find_if(windows_, is_top_most), &window);
}

void WindowStack::Remove(Window& window) {
  // Child windows come through here too when destroyed; they are in neither list and nothing
  // happens.
  std::erase(windows_, &window);
  std::erase(modals_, &window);
}

void WindowStack::PushModal(Dialog& dialog) {
  // A timer can open a dialog while a message box is up, and the box must not hide what takes the input.
  if (Dialog* below = TopModal(); below && below->Style().top_most) {
    // Must be cleared before Raise, which reads it to choose the place.
    below->style_.top_most = false;
    Raise(*below);
  }
  modals_.push_back(&dialog);
}

bool WindowStack::TakesInput(const Window& window) const {
  if (modals_.empty() || &window == TopModal()) return true;
  // A popup counts with the dialog that it belongs to, and the shell's windows belong to none.
  const auto is_modal = [this](const Window* other) { return std::ranges::count(modals_, other) != 0; };
  // Climbs through parents and owners to the nearest modal. With a second dialog open over a
  // first, a popup of the first is refused, one of the second is accepted, and a window that
  // reaches no modal is accepted as well.
  const Window* dialog = &window;
  while (dialog && !is_modal(dialog)) dialog = dialog->Parent();
  return !dialog || dialog == TopModal();
}

Window* WindowStack::WindowAt(Point point) const { return InnermostAt(windows_, point); }

Window* WindowStack::NextToPaint() const {
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    Window* window = NextToPaint(*windows_[i]);
    // A covered window keeps its paint flag and gets its turn once it can be seen.
    if (window && !IsCovered(i)) return window;
  }
  return nullptr;
}

Window* WindowStack::NextToPaint(Window& window) {
  if (!window.Style().visible || window.pixels_.IsEmpty()) return nullptr;
  if (window.needs_paint_) return &window;
  for (Window* child : window.Children()) {
    if (Window* found = NextToPaint(*child)) return found;
  }
  return nullptr;
}

bool WindowStack::IsCovered(std::size_t index) const {
  // Only a single window that contains the whole bounds counts. Two that cover it jointly do not,
  // which costs some needless drawing but hides nothing.
  return std::any_of(windows_.begin() + std::ptrdiff_t(index) + 1, windows_.end(), [&](const Window* above) {
    return above->Style().visible && above->Bounds().Contains(windows_[index]->Bounds());
  });
}

void WindowStack::Compose(Surface& frame) const {
  frame.Fill(theme::kPaper);
  DrawContext context(frame);
  context.SetPen({theme::kEdge});
  context.SetBrush(Brush::None());
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    if (!IsCovered(i)) Compose(context, *windows_[i], frame.Bounds());
  }
}

void WindowStack::Compose(DrawContext& context, const Window& window, const Rect& clip) {
  if (!window.Style().visible) return;
  const Rect client = window.ClientRect().Moved(window.ToScreen({}));
  // Set anew for each window, because the children of an earlier sibling leave their narrower clip
  // behind. A child is clipped to the client areas of all its ancestors.
  context.SetClip(clip);
  if (window.Style().border) context.DrawRectangle(window.ScreenBounds());
  context.Blit(client.TopLeft(), window.pixels_);
  for (const Window* child : window.Children()) Compose(context, *child, clip.Intersection(client));
}

}  // namespace wendomarix
