/*
 * Turns a recorded capture of a receiver into CSV, one row for each fix that the decoder of the
 * chosen protocol returns. The protocol word is checked before the file is read whole into memory,
 * so a mistyped one fails at once.
 */
#include <fmt/core.h>

#include "bench/commands.h"
#include "drivesim/capture.h"
#include "platform/os/file.h"

namespace wendomarix::bench {

void Gps(Arguments& arguments) {
  const std::string protocol = arguments.TakeWord();
  const Path path = arguments.TakeWord();
  arguments.Finish();
  if (protocol != "nmea" && protocol != "sirf") throw UsageError("the protocol is nmea or sirf");
  const std::optional<Bytes> capture = ReadWholeFile(path);
  if (!capture) throw std::runtime_error("cannot read " + path.string());

  fmt::print("lon,lat,altitude_m,speed_mps,mode\n");
  for (const GpsSnapshot& fix :
       drivesim::DecodeCapture(*capture, protocol == "nmea" ? GpsProtocol::kNmea : GpsProtocol::kSirf))
    fmt::print("{:.7f},{:.7f},{:.2f},{:.3f},{}\n", fix.position.longitude, fix.position.latitude, fix.altitude_m,
               fix.speed_mps, fix.fix_mode);
}

}  // namespace wendomarix::bench
