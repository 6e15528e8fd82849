// The bytes of a receiver: the first says which protocol it speaks. A fix that the decoder believes must lie on the
// Earth.

#include <cstdlib>

#include "fuzz_input.h"
#include "guidance/gps/fix_decoder.h"

namespace wendomarix {
namespace {

void CheckFix(const GpsSnapshot& fix) {
  const bool on_earth = std::abs(fix.position.longitude) <= 180 && std::abs(fix.position.latitude) <= 90;
  if (fix.fix_mode != 0 && !on_earth) std::abort();
}

}  // namespace
}  // namespace wendomarix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  if (size == 0) return 0;
  const GpsProtocol protocol = data[0] % 2 ? GpsProtocol::kNmea : GpsProtocol::kSirf;
  const std::unique_ptr<FrameParser> parser = FrameParser::For(protocol);
  FixDecoder decoder;
  ReceiverFrames frames;
  for (std::size_t i = 1; i < size; ++i) {
    if (parser->Feed(data[i], frames)) CheckFix(decoder.Decode(frames, protocol));
  }
  return 0;
}
