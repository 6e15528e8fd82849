#pragma once

#include <optional>
#include <stdexcept>

#include "platform/os/path.h"

// What a handheld would know of itself. This is the only place that reads environment variables.

namespace wendomarix {

/// The program cannot start on this machine as it is set up. The message is one line for the user.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// WENDOMARIX_HOME, else the program's own folder.
Path InstallFolder();

/// Where the desktop mounts the user's memory cards and USB drives; empty when there is no such folder.
Path RemovableMediaFolder();

/// Serial ports are named "COM1:" to "COM99:".
inline constexpr int kLastPortNumber = 99;
Text PortName(int number);

/// The device behind a port name from "COM1:" to "COM99:": WENDOMARIX_COM<n>, else the usual device for that number.
/// Any other name has none.
std::optional<Path> SerialDeviceOf(TextView port_name);

struct ScreenSetting {
  int width = 240;
  int height = 320;
};

/// WENDOMARIX_SCREEN, as "WxH". Throws `StartupError` for a malformed value.
ScreenSetting ConfiguredScreen();

}  // namespace wendomarix
