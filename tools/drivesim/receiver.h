#pragma once

#include <span>
#include <string>

#include "drivesim/drive.h"
#include "guidance/gps/gps_snapshot.h"

// A fix as a receiver with eight satellites in view gives it.

namespace wendomarix::drivesim {

/// `body` between "$" and its checksum, with CR LF.
std::string NmeaSentence(std::string_view body);
/// GGA, GSV and RMC.
std::string ToNmea(const Fix& fix);

Bytes SirfFrame(ByteView payload);
/// Messages 4 and 2.
Bytes ToSirf(const Fix& fix);

GpsSnapshot ToSnapshot(const Fix& fix);
/// The content of a track file. The program plays one record a tick, whatever their times.
Bytes ToTrack(std::span<const Fix> fixes);

}  // namespace wendomarix::drivesim
