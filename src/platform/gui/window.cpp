/*
 * Gives windows their life cycle, geometry and access to the desktop's services. Open links a
 * window either into its parent's child list or into the window stack, and Destroy undoes this
 * together with all that depends on the window. Calls for painting, focus, timers and posted work
 * check that the window exists and then go to the desktop, which must outlive its windows.
 */
#include "platform/gui/window.h"

#include <algorithm>

#include "platform/gui/desktop.h"
#include "platform/gui/screen.h"
#include "platform/gui/theme.h"

namespace wendomarix {
namespace {

/// For windows that exist: they cannot outlive it.
Desktop& TheDesktop() { return *Desktop::Current(); }

}  // namespace

WindowPainter::~WindowPainter() { PresentScreen(); }

// The derived part is already gone here, so the OnDestroy call inside Destroy reaches the empty
// one of this class.
Window::~Window() { Destroy(); }

void Window::Create(Window& parent, const Rect& bounds, const WindowStyle& style) {
  if (parent.Exists()) Open(&parent, false, bounds, style);
}

void Window::CreatePopup(Window* owner, const Rect& screen_bounds, const WindowStyle& style) {
  // An owner that does not exist is dropped and the popup opens without one, whereas Create does
  // nothing without an existing parent.
  if (Desktop::Current()) Open(owner && owner->Exists() ? owner : nullptr, true, screen_bounds, style);
}

void Window::Open(Window* parent, bool is_popup, const Rect& bounds, const WindowStyle& style) {
  // Ends a former life of the same object, so that it is not linked twice.
  Destroy();
  exists_ = true;
  is_popup_ = is_popup;
  parent_ = parent;
  bounds_ = bounds;
  style_ = style;
  if (is_popup) {
    TheDesktop().Stack().Raise(*this);
  } else {
    parent->children_.push_back(this);
  }
  FitPixelsToBounds();
  OnSize();
}

void Window::Destroy() {
  // The flag stops a second entry, for instance when OnDestroy itself calls Destroy.
  if (!exists_ || destroying_) return;
  destroying_ = true;
  OnDestroy();

  Desktop& desktop = TheDesktop();
  const std::vector<Window*>& popups = desktop.Stack().TopLevels();
  // Popups already being destroyed are left out, since Destroy returns at once for them and the
  // loop would never end. The search restarts each time because every Destroy changes the stack's
  // list.
  const auto is_owned = [this](const Window* popup) { return popup->parent_ == this && !popup->destroying_; };
  for (auto popup = std::ranges::find_if(popups, is_owned); popup != popups.end();
       popup = std::ranges::find_if(popups, is_owned))
    (*popup)->Destroy();
  desktop.Stack().Remove(*this);
  desktop.Input().Leave(*this);
  while (!children_.empty()) children_.back()->Destroy();
  // Taking itself out of the parent's list is also what ends the parent's loop over its children.
  if (!is_popup_) std::erase(parent_->children_, this);
  desktop.Queue().Forget(*this);

  exists_ = destroying_ = false;
  parent_ = last_focus_ = nullptr;
  pixels_ = {};
}

Window& Window::TopLevel() { return is_popup_ || !parent_ ? *this : parent_->TopLevel(); }

// A popup's bounds are already on the screen. A child at (5, 5) in a bordered popup at (10, 40)
// lies at (16, 46), as the border shifts the client area by one pixel.
Rect Window::ScreenBounds() const { return is_popup_ || !parent_ ? bounds_ : bounds_.Moved(parent_->ToScreen({})); }

Point Window::ToScreen(Point point) const { return point + ScreenBounds().TopLeft() + BorderOffset(); }

void Window::Move(const Rect& bounds) {
  if (!exists_) return;
  bounds_ = bounds;
  if (FitPixelsToBounds()) OnSize();
}

bool Window::FitPixelsToBounds() {
  const Rect client = bounds_.Inset(BorderOffset().x, BorderOffset().y);
  // The border is not part of the pixels: bordered bounds of 100 by 26 give a surface of 98 by 24.
  // With an unchanged size the old pixels stay, so a mere move needs no painting.
  if ((client.IsEmpty() ? Size{} : client.GetSize()) == pixels_.GetSize()) return false;
  pixels_ = Surface(client.GetSize(), theme::kPaper);
  Invalidate();
  return true;
}

void Window::SetVisible(bool visible) {
  if (!exists_ || style_.visible == visible) return;
  style_.visible = visible;
  if (!visible) return TheDesktop().Input().Leave(*this);
  if (is_popup_) TheDesktop().Stack().Raise(*this);
  Invalidate();
}

bool Window::IsVisible() const { return exists_ && style_.visible && (is_popup_ || parent_->IsVisible()); }

void Window::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Invalidate();
}

void Window::Update() {
  if (!IsVisible()) return;
  if (needs_paint_) TheDesktop().Paint(*this);
  // Goes by index, because a paint handler may add children and so invalidate iterators.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    while (Window* window = WindowStack::NextToPaint(*children_[i])) TheDesktop().Paint(*window);
  }
  PresentScreen();
}

void Window::SetFocus() {
  if (exists_ && !TopLevel().destroying_) TheDesktop().Input().SetFocus(*this);
}

bool Window::HasFocus() const { return exists_ && TheDesktop().Input().Focus() == this; }

void Window::SetCapture() {
  if (exists_) TheDesktop().Input().SetCapture(this);
}

void Window::ReleaseCapture() {
  // Checked first, so that a window cannot end the capture of another.
  if (HasCapture()) TheDesktop().Input().SetCapture(nullptr);
}

bool Window::HasCapture() const { return exists_ && TheDesktop().Input().Capture() == this; }

void Window::SetTimer(int id, int period_ms) {
  if (exists_) TheDesktop().Queue().SetTimer(*this, id, period_ms);
}

bool Window::KillTimer(int id) { return exists_ && TheDesktop().Queue().KillTimer(*this, id); }

void Window::SendCommand(int command) {
  if (exists_) OnCommand(command);
}

void Window::PostCommand(int command) {
  // The kind lets FlushCommands drop commands without touching other posted work. The task holds a
  // bare pointer to the window, which is why Destroy has the queue forget it.
  if (exists_) TheDesktop().Queue().Post(*this, EventQueue::Kind::kCommand, [this, command] { OnCommand(command); });
}

void Window::SendClose() {
  if (exists_) OnClose();
}

void Window::PostClose() {
  Post([this] { OnClose(); });
}

void Window::Post(std::function<void()> task) {
  if (exists_) TheDesktop().Queue().Post(*this, EventQueue::Kind::kOther, std::move(task));
}

void Window::FlushCommands() {
  if (exists_) TheDesktop().Queue().DropCommands(*this);
}

}  // namespace wendomarix
