#pragma once

#include <array>
#include <memory>
#include <string>

#include "guidance/gps/gps_snapshot.h"

namespace wendomarix {

struct SatelliteInView {
  int number = 0;
  int signal_level = 0;
};

/// The latest frame of each kind that the program uses, checked but not yet decoded.
struct ReceiverFrames {
  Bytes sirf_navigation;
  Bytes sirf_tracker;
  std::string rmc_fields;  ///< From the time onwards.
  float gga_altitude_m = 0;
  std::array<SatelliteInView, kGpsChannels> gsv_satellites{};  ///< Those with a signal come first.
};

/// Cuts a receiver's bytes into frames. Whatever is damaged is dropped, and the next good frame is found.
class FrameParser {
 public:
  /// Null for a protocol that the program does not speak.
  static std::unique_ptr<FrameParser> For(GpsProtocol protocol);

  virtual ~FrameParser() = default;
  /// True when the byte has ended a frame, which is then in `frames`.
  virtual bool Feed(std::uint8_t byte, ReceiverFrames& frames) = 0;
};

}  // namespace wendomarix
