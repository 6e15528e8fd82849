/*
 * Sends stylus events to the capturing window or the one under the point, and keys to the focused
 * window after the top dialog has had its pick. The single focus_ is kept in step with
 * last_focus_, which each top-level window has for itself. Handlers may move the focus, so state
 * is set before they are called and tested again afterwards.
 */
#include "platform/gui/input_router.h"

#include <utility>

namespace wendomarix {
namespace {

using Kind = InputEvent::Kind;

// A window lies in itself. The climb stops at the top-level window and does not go on to a parent
// that this may have; a null inner gives false.
bool LiesIn(Window* inner, Window& outer) {
  while (inner && inner != &outer) inner = inner == &inner->TopLevel() ? nullptr : inner->Parent();
  return inner != nullptr;
}

}  // namespace

void InputRouter::Route(const InputEvent& event) {
  switch (event.kind) {
    case Kind::kStylusDown:
    case Kind::kStylusMove:
    case Kind::kStylusUp:
      return RouteStylus(event);
    case Kind::kKeyDown:
    case Kind::kKeyUp:
    case Kind::kCharacter:
      return RouteKey(event);
    case Kind::kCloseRequest:
      return RouteCloseRequest();
    case Kind::kQuit:
      return;
  }
}

void InputRouter::SetFocus(Window& window) {
  Window& top_level = window.TopLevel();
  // Remembered even if the focus cannot move now, so that a later Activate brings it here.
  top_level.last_focus_ = &window;
  if (focus_ == &window || !stack_.TakesInput(top_level)) return;

  Window* previous = std::exchange(focus_, &window);
  Window* previous_top_level = previous ? &previous->TopLevel() : nullptr;
  if (previous) previous->OnFocus(false);
  if (previous_top_level != &top_level) {
    if (previous_top_level) previous_top_level->OnActivate(false);
    if (focus_ == &window) top_level.OnActivate(true);
  }
  // A handler may have passed the focus on.
  if (focus_ == &window) window.OnFocus(true);
}

void InputRouter::Activate(Window& window) { SetFocus(window.last_focus_ ? *window.last_focus_ : window); }

void InputRouter::CancelStroke() {
  stylus_down_ = false;
  capture_ = nullptr;
}

void InputRouter::Leave(Window& window) {
  if (LiesIn(capture_, window)) capture_ = nullptr;
  Window& top_level = window.TopLevel();
  if (LiesIn(top_level.last_focus_, window)) top_level.last_focus_ = nullptr;
  if (!LiesIn(focus_, window)) return;

  // When only a child leaves, its top-level window takes the focus. When the top-level window
  // itself leaves, the top modal dialog gets it back, if that is another window.
  if (&top_level != &window && !top_level.destroying_) return SetFocus(top_level);
  Dialog* dialog = stack_.TopModal();
  // Cleared first so that SetFocus sends no focus or activation calls to a window being destroyed.
  // One that is merely hidden is still told.
  if (top_level.destroying_) focus_ = nullptr;
  if (dialog && dialog != &top_level) Activate(*dialog);
}

void InputRouter::Reset() {
  CancelStroke();
  focus_ = nullptr;
}

Window* InputRouter::StylusTarget(Point point) const {
  // The capture wins wherever the point is, without a test for modality or being enabled.
  if (capture_) return capture_;
  Window* window = stack_.WindowAt(point);
  return window && window->IsEnabled() && stack_.TakesInput(window->TopLevel()) ? window : nullptr;
}

void InputRouter::RouteStylus(const InputEvent& event) {
  // Moves and releases count only after a press; CancelStroke clears the flag, which drops the
  // rest of the stroke.
  if (event.kind != Kind::kStylusDown && !stylus_down_) return;
  stylus_down_ = event.kind != Kind::kStylusUp;

  Window* target = StylusTarget(event.point);
  if (event.kind == Kind::kStylusDown) {
    Dialog* dialog = stack_.TopModal();
    // A prompt claims every press outside itself, other dialogs only those that no window takes.
    if (dialog && (!target || (dialog->Kind() == DialogKind::kPrompt && !LiesIn(target, *dialog))))
      return dialog->OnPressOutside();
    if (target && target->TopLevel().Style().activates && !LiesIn(focus_, target->TopLevel())) {
      Activate(target->TopLevel());
      // Activation runs handlers that may change what lies under the point, so the target is
      // looked up again.
      target = StylusTarget(event.point);
    }
  }
  if (!target) return;

  const Point point = target->FromScreen(event.point);
  if (event.kind == Kind::kStylusDown) return target->OnStylusDown(point);
  if (event.kind == Kind::kStylusMove) return target->OnStylusMove(point);
  target->OnStylusUp(point);
}

void InputRouter::RouteKey(const InputEvent& event) {
  if (!focus_ || !focus_->IsEnabled()) return;
  if (event.kind == Kind::kCharacter) return focus_->OnCharacter(event.character);
  Dialog* dialog = stack_.TopModal();
  if (event.kind == Kind::kKeyUp) {
    // The Enter that answers a message box must not also act on the dialog under it.
    if (dialog == dialog_at_key_down_) focus_->OnKeyUp(event.key);
    return;
  }
  // Noted before the key is handled, since handling it may open or end a dialog.
  dialog_at_key_down_ = dialog;
  if (dialog && LiesIn(focus_, *dialog) && !focus_->WantsAllKeys() && dialog->HandleDialogKey(event.key)) return;
  focus_->OnKeyDown(event.key);
}

void InputRouter::RouteCloseRequest() {
  Dialog* dialog = stack_.TopModal();
  if (!dialog) return;
  // An open question is answered first; otherwise each request would pile another on top of it.
  if (dialog->Kind() == DialogKind::kPrompt) return dialog->OnPressOutside();
  stack_.Modals().front()->SendClose();
}

}  // namespace wendomarix
