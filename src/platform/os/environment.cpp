/*
 * Turns environment variables and a few fixed system paths into the program's folders, serial
 * devices and screen size. Variables are read anew at every call, and an unset one counts the same
 * as an empty one. A missing value leads to a default or an empty result, while a malformed screen
 * size throws.
 */
#include "platform/os/environment.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>

#include "platform/os/file_system.h"
#include "platform/os/format.h"
#include "platform/os/process.h"

namespace wendomarix {
namespace {

constexpr int kSmallestScreenSide = 240;
constexpr int kLargestScreenSide = 2048;

/// COM1: to COM9:. The README shows this table.
constexpr std::array kUsualDevices = {"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyACM1", "/dev/rfcomm0",
                                      "/dev/ttyS0",   "/dev/ttyS1",   "/dev/rfcomm1", "/dev/serial0"};

/// Empty when it is not set.
std::string Variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}

}  // namespace

Path InstallFolder() {
  const Path home = Variable("WENDOMARIX_HOME");
  if (home.empty()) return ProgramPath().parent_path();
  std::error_code error;
  // Appending "" ensures a final slash, and `parent_path()` then drops just that: "/opt/x" and
  // "/opt/x/" both give "/opt/x".
  return (absolute(home, error) / "").lexically_normal().parent_path();
}

Path RemovableMediaFolder() {
  const std::string user = Variable("USER");
  if (user.empty()) return {};
  for (const Path root : {"/run/media", "/media"}) {
    if (IsFolder(root / user)) return root / user;
  }
  return {};
}

Text PortName(int number) { return FormatText("COM{}:", number); }

std::optional<Path> SerialDeviceOf(TextView port_name) {
  constexpr TextView kPrefix = u"COM";
  if (!StartsWithNoCase(port_name, kPrefix)) return std::nullopt;
  const int number = ParseLeadingInt(port_name.substr(kPrefix.size()));
  // Comparing with the rebuilt name lets one spelling through, in either case: "com7:" passes,
  // "COM07:" and "COM7" do not.
  if (number < 1 || number > kLastPortNumber || !EqualsNoCase(port_name, PortName(number))) return std::nullopt;
  if (const std::string device = Variable(fmt::format("WENDOMARIX_COM{}", number)); !device.empty()) return device;
  // The table ends at COM9:, so higher numbers have a device only through their variable.
  if (number <= std::ssize(kUsualDevices)) return kUsualDevices[number - 1];
  return std::nullopt;
}

ScreenSetting ConfiguredScreen() {
  const std::string value = Variable("WENDOMARIX_SCREEN");
  if (value.empty()) return {};
  const Text text = FromUtf8(value);
  // Without an "x", `find` gives npos, and adding 1 wraps to 0, so `substr` stays in range. "480"
  // is then read as 480 by 480, and the comparison with "480x480" below rejects it.
  const ScreenSetting screen{ParseLeadingInt(text), ParseLeadingInt(text.substr(text.find(u'x') + 1))};
  const auto fits = [](int side) { return side >= kSmallestScreenSide && side <= kLargestScreenSide; };
  if (value != fmt::format("{}x{}", screen.width, screen.height) || !fits(screen.width) || !fits(screen.height)) {
    throw StartupError(
        fmt::format("WENDOMARIX_SCREEN is \"{}\", but must be WxH with sides from {} to {}, like 480x640", value,
                    kSmallestScreenSide, kLargestScreenSide));
  }
  return screen;
}

}  // namespace wendomarix
