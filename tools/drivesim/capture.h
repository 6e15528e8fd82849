#pragma once

#include <vector>

#include "guidance/gps/gps_snapshot.h"

namespace wendomarix::drivesim {

/// The fixes in bytes that were captured from a port, decoded after every frame; one that only repeats the fix before
/// is left out. A stored NMEA capture may have lost its carriage returns, so one is put before each bare line feed.
std::vector<GpsSnapshot> DecodeCapture(ByteView capture, GpsProtocol protocol);

}  // namespace wendomarix::drivesim
