#pragma once

#include "platform/os/text.h"

namespace wendomarix {

/// The local date and time, as "2025-06-15, 14:05:09".
Text DateTimeText();

/// Whether the serial port needs the reading mode of that maker's handhelds. No Linux machine does.
inline bool IsFujitsuDevice() { return false; }

/// Whether the system asks for its multilingual treatment of map labels. Linux has no such switch.
inline bool GetMuiStartUpFlag() { return false; }

/// Keeps the screen from blanking while the driver's hands are off it, and allows that again.
void DisableExternalPowerIdle();
void RestoreExternalPowerIdle();

}  // namespace wendomarix
