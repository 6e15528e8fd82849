/*
 * Replays captured bytes through a parser and a decoder that live for the whole capture. After
 * each completed frame it keeps the decoded fix if its mode is not 0 and it differs from the last
 * one kept.
 */
#include "drivesim/capture.h"

#include <tuple>

#include "guidance/gps/fix_decoder.h"

namespace wendomarix::drivesim {
namespace {

// Holds references into `fix`, so the result must not outlive it. Fixes that differ only in their
// satellites compare equal.
auto WithoutSatellites(const GpsSnapshot& fix) {
  return std::tie(fix.time_value, fix.position, fix.altitude_m, fix.speed_mps, fix.fix_mode);
}

}  // namespace

std::vector<GpsSnapshot> DecodeCapture(ByteView capture, GpsProtocol protocol) {
  const std::unique_ptr<FrameParser> parser = FrameParser::For(protocol);
  ReceiverFrames frames;
  FixDecoder decoder;
  std::vector<GpsSnapshot> fixes;
  for (std::int64_t i = 0; i < capture.Size(); ++i) {
    if (protocol == GpsProtocol::kNmea && capture.U8(i) == '\n' && capture.U8(i - 1) != '\r')
      parser->Feed('\r', frames);
    if (!parser->Feed(capture.U8(i), frames)) continue;
    const GpsSnapshot fix = decoder.Decode(frames, protocol);
    if (fix.fix_mode != 0 && (fixes.empty() || WithoutSatellites(fix) != WithoutSatellites(fixes.back())))
      fixes.push_back(fix);
  }
  return fixes;
}

}  // namespace wendomarix::drivesim
