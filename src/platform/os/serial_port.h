#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/os/bytes.h"
#include "platform/os/descriptor.h"

namespace wendomarix {

/// A serial port, held exclusively. Nothing here ever waits.
class SerialPort {
 public:
  /// A port's whole configuration, kept only to be put back.
  class Settings {
    friend class SerialPort;
    Bytes terminal_;
    std::optional<int> modem_lines_;  ///< A pseudo-terminal has none.
  };

  /// Opens "COM1:" to "COM99:" (see `SerialDeviceOf`) and leaves its configuration alone.
  static std::optional<SerialPort> Open(TextView port_name);

  std::optional<Settings> GetSettings() const;
  bool Restore(const Settings& settings);

  /// Raw bytes at any speed: 8 data bits, no parity, one stop bit, no flow control, DTR on and RTS off.
  bool Configure(int baud_rate);

  /// How many bytes wait to be read; nothing when the port has failed, as when it was unplugged.
  std::optional<int> QueuedBytes() const;
  /// Up to `max_count` of the bytes that wait; nothing when the port has failed.
  std::optional<Bytes> Read(int max_count);
  bool Write(ByteView bytes);

 private:
  explicit SerialPort(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

  Descriptor descriptor_;
};

}  // namespace wendomarix
