/*
 * Offers the screen as free functions that pass each call to the current desktop, its shell or its
 * backend. Without a desktop, sizes come from the configured screen and requests have no visible
 * effect.
 */
#include "platform/gui/screen.h"

#include "platform/gui/desktop.h"
#include "platform/os/environment.h"

namespace wendomarix {
namespace {

// A count and not a flag, so that wait cursors can nest: with two alive, the end of one leaves 1
// and the cursor stays.
int wait_cursors = 0;

void CountWaitCursor(int change) {
  wait_cursors += change;
  if (Desktop* desktop = Desktop::Current()) desktop->GetBackend().ShowWaitCursor(wait_cursors > 0);
  // Presented at once, as the caller may be busy and not return to the loop for a while.
  PresentScreen();
}

}  // namespace

Size ScreenSize() {
  if (Desktop* desktop = Desktop::Current()) return desktop->GetBackend().ScreenSize();
  const ScreenSetting setting = ConfiguredScreen();
  return {setting.width, setting.height};
}

// The last two values are the right and bottom edges, not a width and height.
Rect WorkArea() { return {0, kTitleBarHeight, ScreenSize().width, ScreenSize().height}; }

Rect ScreenClientArea() { return {0, kTitleBarHeight, ScreenSize().width, ScreenSize().height - kCommandBarHeight}; }

Rect InputPanelRect() {
  // The panel takes the lowest part of the client area, just above the command bar.
  Rect rect = ScreenClientArea();
  rect.top = rect.bottom - kInputPanelHeight;
  return rect;
}

bool IsInputPanelUp() { return Desktop::Current() && Desktop::Current()->GetShell().IsPanelUp(); }

void ShowInputPanel(bool up) {
  if (Desktop* desktop = Desktop::Current()) desktop->GetShell().ShowPanel(up);
}

void FlushKeys() {
  if (Desktop* desktop = Desktop::Current())
    desktop->DropInput({InputEvent::Kind::kKeyDown, InputEvent::Kind::kCharacter});
}

void FlushStylus() {
  // A release stays, or a window that holds the capture would wait for it for ever.
  if (Desktop* desktop = Desktop::Current())
    desktop->DropInput({InputEvent::Kind::kStylusDown, InputEvent::Kind::kStylusMove});
}

void PresentScreen() {
  if (Desktop* desktop = Desktop::Current()) desktop->Present();
}

void SetWindowIcon(const Surface& icon) {
  if (Desktop* desktop = Desktop::Current()) desktop->GetBackend().SetWindowIcon(icon);
}

void InhibitScreenSaver(bool inhibit) {
  if (Desktop* desktop = Desktop::Current()) desktop->GetBackend().InhibitScreenSaver(inhibit);
}

WaitCursor::WaitCursor() { CountWaitCursor(1); }

WaitCursor::~WaitCursor() { CountWaitCursor(-1); }

}  // namespace wendomarix
