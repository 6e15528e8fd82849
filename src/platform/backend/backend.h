#pragma once

#include <optional>

#include "platform/gfx/surface.h"
#include "platform/gui/input.h"
#include "platform/os/sound.h"

namespace wendomarix {

/// The machine's screen, input and loudspeaker.
class Backend : public AudioOutput {
 public:
  virtual Size ScreenSize() const = 0;
  virtual void Present(const Surface& frame) = 0;

  /// The next event, or nothing once the time is up (or sooner). 0 does not wait; no time-out waits without a limit.
  virtual std::optional<InputEvent> WaitForInput(std::optional<int> timeout_ms) = 0;

  virtual void SetWindowIcon(const Surface& /*icon*/) {}
  virtual void ShowWaitCursor(bool /*shown*/) {}
  virtual void InhibitScreenSaver(bool /*inhibit*/) {}
};

}  // namespace wendomarix
