#pragma once

#include "guidance/gps/frame_parser.h"

namespace wendomarix {

/// Turns frames into a snapshot. It remembers the last fix, which stands when a SiRF frame has no time.
class FixDecoder {
 public:
  GpsSnapshot Decode(const ReceiverFrames& frames, GpsProtocol protocol);

 private:
  void DecodeNmea(const ReceiverFrames& frames);
  void DecodeSirf(const ReceiverFrames& frames);

  GpsSnapshot decoded_;  ///< As the receiver gave it, however implausible.
};

}  // namespace wendomarix
