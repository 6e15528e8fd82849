/*
 * Formats the local time and switches the screen saver; one clock reading serves both halves, so
 * midnight cannot split them.
 */
#include "foundation/util/device.h"

#include "platform/gui/screen.h"
#include "platform/os/date_time.h"

namespace wendomarix {

Text DateTimeText() {
  const DateTime now = LocalNow();
  return FormatDate(now) + u", " + FormatTime(now);
}

void DisableExternalPowerIdle() { InhibitScreenSaver(true); }

void RestoreExternalPowerIdle() { InhibitScreenSaver(false); }

}  // namespace wendomarix
