#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/draw_context.h"
#include "platform/gui/input.h"

namespace wendomarix {

struct WindowStyle {
  bool visible = true;
  bool border = false;    ///< One pixel wide, inside the bounds and outside the client area.
  bool top_most = false;  ///< Popups only: above all windows that are not.
  bool activates = true;  ///< Popups only: a press gives it the focus.
};

/// Draws on a window outside its paint handler. The screen shows the result as soon as the painter is gone, so take
/// one for each piece of drawing and do not keep it.
class WindowPainter : public DrawContext {
 public:
  explicit WindowPainter(Surface& pixels) : DrawContext(pixels) {}
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;
  ~WindowPainter();
};

/// A rectangle of the screen with its own pixels, from which the screen is composed: it may be drawn on at any time,
/// whatever lies over it. The object belongs to whoever declared it; the window exists from `Create` until `Destroy`,
/// the end of its parent or owner, or the destructor. Every operation is harmless on a window that does not exist.
///
/// Points and rectangles are relative to the client area unless they say otherwise.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  /// A child lies inside its parent, above the children created before it.
  void Create(Window& parent, const Rect& bounds, const WindowStyle& style = {});
  /// A popup lies on the screen, above the popups shown before it.
  void CreatePopup(Window* owner, const Rect& screen_bounds, const WindowStyle& style = {});
  /// Calls `OnDestroy` while the children still exist. Pending messages and timers go with the window.
  void Destroy();
  bool Exists() const { return exists_; }

  /// A child's parent or a popup's owner.
  Window* Parent() const { return parent_; }
  /// In the order of their creation.
  const std::vector<Window*>& Children() const { return children_; }
  /// The popup or dialog that this window is, or lies in.
  Window& TopLevel();
  const WindowStyle& Style() const { return style_; }

  /// With the border; in the parent's client area, or on the screen for a popup.
  const Rect& Bounds() const { return bounds_; }
  Rect ScreenBounds() const;
  Rect ClientRect() const { return pixels_.Bounds(); }
  Point ToScreen(Point point) const;
  Point FromScreen(Point point) const { return point - ToScreen({}); }
  /// A new size calls `OnSize` and has the window painted anew.
  void Move(const Rect& bounds);

  /// Showing a popup also raises it. The focus stays where it is, unless it is hidden.
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  /// False also while a parent is hidden.
  bool IsVisible() const;
  /// A disabled window and its children get no input.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  /// Has `OnPaint` called when the program is next idle and the window is not wholly covered.
  void Invalidate() { needs_paint_ = true; }
  /// Paints the window and its children now, where they need it, and shows the result.
  void Update();
  WindowPainter Draw() { return WindowPainter(pixels_); }

  /// Also activates its top-level window, which may be a hidden popup. Under a modal dialog the window only gets the
  /// focus once that dialog has ended.
  void SetFocus();
  bool HasFocus() const;
  /// Sends all stylus input here until it is released or a modal dialog opens.
  void SetCapture();
  void ReleaseCapture();
  bool HasCapture() const;

  /// Replaces a running timer of that id. Ticks never pile up.
  void SetTimer(int id, int period_ms);
  /// Whether the timer was running.
  bool KillTimer(int id);

  /// What is sent is handled before the call returns; what is posted, in order, when the current handler is done.
  void SendCommand(int command);
  void PostCommand(int command);
  void SendClose();
  void PostClose();
  void Post(std::function<void()> task);
  /// Drops the commands that were posted to this window and still wait.
  void FlushCommands();

 protected:
  /// The client area has a new size. The first call comes from `Create`.
  virtual void OnSize() {}
  /// The window keeps what was drawn before. It starts white, also after a change of size.
  virtual void OnPaint(DrawContext& /*context*/) {}
  /// Not called when the destructor ends the window.
  virtual void OnDestroy() {}
  virtual void OnClose() { Destroy(); }
  virtual void OnCommand(int /*command*/) {}
  virtual void OnTimer(int /*id*/) {}

  /// Moves come only while the stylus is down. Without the capture, each event goes to the window under the stylus.
  virtual void OnStylusDown(Point /*point*/) {}
  virtual void OnStylusMove(Point /*point*/) {}
  virtual void OnStylusUp(Point /*point*/) {}

  /// Keys go to the window with the focus; a held key repeats its key-down.
  virtual void OnKeyDown(Key /*key*/) {}
  virtual void OnKeyUp(Key /*key*/) {}
  virtual void OnCharacter(char16_t /*character*/) {}
  /// Otherwise the dialog takes Enter, Escape and Tab.
  virtual bool WantsAllKeys() const { return false; }
  /// Whether Tab, or the opening of its dialog, can put the focus here.
  virtual bool IsTabStop() const { return false; }

  virtual void OnFocus(bool /*focused*/) {}
  /// Top-level windows only: the focus has come into, or left, this window and its children.
  virtual void OnActivate(bool /*active*/) {}
  /// The top modal dialog and the popups above it: the input panel went up or down. The handler may change it again.
  virtual void OnInputPanelChanged() {}

 private:
  friend class Desktop;
  friend class Dialog;
  friend class EventQueue;
  friend class InputRouter;
  friend class Shell;
  friend class WindowStack;

  void Open(Window* parent, bool is_popup, const Rect& bounds, const WindowStyle& style);
  Point BorderOffset() const { return style_.border ? Point{1, 1} : Point{}; }
  /// False when the client area keeps its size.
  bool FitPixelsToBounds();

  bool exists_ = false;
  bool destroying_ = false;
  bool is_popup_ = false;
  bool enabled_ = true;
  bool needs_paint_ = false;
  WindowStyle style_;
  Rect bounds_;
  Surface pixels_;
  Window* parent_ = nullptr;
  std::vector<Window*> children_;
  Window* last_focus_ = nullptr;  ///< Top-level windows only: where the focus goes when the window is activated.
};

}  // namespace wendomarix
