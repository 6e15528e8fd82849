#include "platform/os/serial_port.h"

// The kernel's own termios2 is what takes speeds like 14400 and 56000; it cannot be mixed with <termios.h>.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/environment.h"

namespace wendomarix {

std::optional<SerialPort> SerialPort::Open(TextView port_name) {
  const std::optional<Path> device = SerialDeviceOf(port_name);
  if (!device) return std::nullopt;
  Descriptor descriptor(open(device->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!descriptor.IsOpen() || !isatty(descriptor.Number()) || flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0)
    return std::nullopt;
  return SerialPort(std::move(descriptor));
}

std::optional<SerialPort::Settings> SerialPort::GetSettings() const {
  Settings settings;
  settings.terminal_.resize(sizeof(termios2));
  if (ioctl(descriptor_.Number(), TCGETS2, settings.terminal_.data()) != 0) return std::nullopt;
  if (int lines = 0; ioctl(descriptor_.Number(), TIOCMGET, &lines) == 0) settings.modem_lines_ = lines;
  return settings;
}

bool SerialPort::Restore(const Settings& settings) {
  if (settings.modem_lines_) ioctl(descriptor_.Number(), TIOCMSET, &*settings.modem_lines_);
  return !settings.terminal_.empty() && ioctl(descriptor_.Number(), TCSETS2, settings.terminal_.data()) == 0;
}

bool SerialPort::Configure(int baud_rate) {
  // Speed 0 would mean "hang up".
  if (baud_rate <= 0) return false;
  termios2 terminal{};
  terminal.c_cflag = BOTHER | CS8 | CREAD | CLOCAL;
  terminal.c_ispeed = terminal.c_ospeed = baud_rate;
  if (ioctl(descriptor_.Number(), TCSETS2, &terminal) != 0) return false;

  // Many ports have no modem lines, so a failure here is no failure of the port.
  const int dtr = TIOCM_DTR;
  const int rts = TIOCM_RTS;
  ioctl(descriptor_.Number(), TIOCMBIS, &dtr);
  ioctl(descriptor_.Number(), TIOCMBIC, &rts);
  return true;
}

std::optional<int> SerialPort::QueuedBytes() const {
  // Polling makes the kernel hand over the bytes that it has received but not yet queued.
  pollfd port{.fd = descriptor_.Number(), .events = POLLIN};
  poll(&port, 1, 0);
  int count = 0;
  if (ioctl(descriptor_.Number(), FIONREAD, &count) != 0) return std::nullopt;
  return count;
}

std::optional<Bytes> SerialPort::Read(int max_count) {
  Bytes bytes(max_count);
  const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_.Number(), bytes.data(), bytes.size()));
  if (count < 0 && errno != EAGAIN) return std::nullopt;
  bytes.resize(count < 0 ? 0 : count);
  return bytes;
}

bool SerialPort::Write(ByteView bytes) {
  return TEMP_FAILURE_RETRY(write(descriptor_.Number(), bytes.Span().data(), bytes.Size())) == bytes.Size();
}

}  // namespace wendomarix
