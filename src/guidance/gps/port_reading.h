#pragma once

#include <optional>

#include "foundation/settings/ini_settings.h"
#include "platform/os/serial_port.h"

namespace wendomarix {

/// Some ports report an empty queue although bytes wait, and must be read blindly.
enum class ReadMode { kWhenQueued, kBlindly };

/// Nothing when the port has failed or, unless it is read blindly, reports no bytes.
std::optional<Bytes> ReadPort(SerialPort& port, ReadMode mode, int max_count);

/// Waits, then listens for one to two seconds for the marks that begin and end each protocol's frames.
std::optional<GpsProtocol> DetectProtocol(SerialPort& port, ReadMode mode, int initial_wait_ms);

}  // namespace wendomarix
