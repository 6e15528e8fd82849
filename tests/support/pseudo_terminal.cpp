/*
 * Opens a pseudo-terminal pair and names its slave side in a WENDOMARIX_COM variable, where the
 * program finds its serial port. The test writes to the master, and the program reads from the
 * slave.
 */
#include "support/pseudo_terminal.h"

#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace wendomarix {
namespace {

constexpr int kOpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

Descriptor OpenMaster() {
  Descriptor master(posix_openpt(kOpenFlags));
  // The slave side cannot be opened until access is granted and the lock is taken off, in this
  // order.
  if (!master.IsOpen() || grantpt(master.Number()) != 0 || unlockpt(master.Number()) != 0)
    throw std::system_error(errno, std::generic_category(), "no pseudo-terminal");
  return master;
}

}  // namespace

PseudoTerminal::PseudoTerminal(int port_number)
    : master_(OpenMaster()),
      slave_(open(ptsname(master_.Number()), kOpenFlags)),
      device_("WENDOMARIX_COM" + std::to_string(port_number), ptsname(master_.Number())) {
  termios2 terminal{};
  ioctl(slave_.Number(), TCGETS2, &terminal);
  // Without these flags the bytes reach the reader unchanged: no translation of line ends, no
  // waiting for a whole line, no echo.
  terminal.c_iflag = terminal.c_lflag = 0;
  ioctl(slave_.Number(), TCSETS2, &terminal);
}

void PseudoTerminal::Write(ByteView bytes) {
  if (write(master_.Number(), bytes.Span().data(), bytes.Size()) <= 0) return;
  // The kernel passes the bytes on in the background, and a poll of an empty port waits for that.
  pollfd port{.fd = slave_.Number(), .events = POLLIN};
  // The timeout is 0, so a port that stays empty does not hold up the test.
  poll(&port, 1, 0);
}

int PseudoTerminal::BaudRate() const {
  termios2 terminal{};
  ioctl(slave_.Number(), TCGETS2, &terminal);
  // `termios2` holds the speed as a plain number, so no table of speed codes is needed.
  return static_cast<int>(terminal.c_ispeed);
}

}  // namespace wendomarix
