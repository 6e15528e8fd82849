#pragma once

#include "platform/os/bytes.h"
#include "platform/os/descriptor.h"
#include "support/scratch.h"

namespace wendomarix {

/// The far end of a serial cable: a real pseudo-terminal that is the port "COM<number>:" while it exists.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(int port_number);

  /// The port can read the bytes when this returns. What does not fit its queue is lost, as on a real line.
  void Write(ByteView bytes);
  void Write(std::string_view chars) { Write(ByteView(chars)); }
  /// What the program has set the port to.
  int BaudRate() const;

 private:
  Descriptor master_;
  Descriptor slave_;  ///< Keeps the settings and the queue while the program has the port closed.
  ScopedVariable device_;
};

}  // namespace wendomarix
