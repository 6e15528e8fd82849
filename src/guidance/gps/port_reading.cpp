/*
 * Reads a serial port in either of two modes and finds out which protocol a receiver speaks.
 * Detection first flushes old bytes, then polls and counts the byte pairs that open and close
 * frames, until one protocol is certain or time or activity runs out. The protocol with clearly
 * more marks wins.
 */
#include "guidance/gps/port_reading.h"

#include "guidance/gps/sirf_format.h"
#include "platform/os/clock.h"

namespace wendomarix {
namespace {

constexpr int kBlockSize = 1024;
constexpr int kMostFlushedBlocks = 16;
constexpr int kPollMs = 50;
constexpr Tick kQuietPortMs = 1000;
constexpr Tick kBusyPortMs = 2000;

// Activity grows by the bytes read and by one for each read, or two while no mark has been seen.
constexpr int kBusyActivity = 80;
constexpr int kMostActivity = 5000;
constexpr int kMostActivityWithoutMarks = 2000;
constexpr int kLeastMarks = 3;
constexpr int kCertainMarks = 5;

// Remembers the previous byte across blocks, so a pair split between two reads still counts.
struct MarkCounter {
  int sirf = 0;
  int nmea = 0;
  std::uint8_t previous = 0;

  void Count(const Bytes& bytes) {
    using namespace sirf_format;
    for (const std::uint8_t byte : bytes) {
      if ((previous == kStart1 && byte == kStart2) || (previous == kEnd1 && byte == kEnd2)) ++sirf;
      if ((previous == '$' && byte == 'G') || (previous == '\r' && byte == '\n')) ++nmea;
      previous = byte;
    }
  }
};

/// Drops what was received before, perhaps at another speed. Gives the last byte where that is known, else 0.
std::uint8_t Flush(SerialPort& port, ReadMode mode) {
  const std::optional<int> queued = port.QueuedBytes();
  if (mode == ReadMode::kWhenQueued && queued) {
    // The last flushed byte goes to the mark counter: if it was "$", a "G" that comes next still
    // makes a mark.
    const Bytes bytes = port.Read(*queued).value_or(Bytes{});
    return bytes.empty() ? 0 : bytes.back();
  }
  if (mode == ReadMode::kBlindly && !queued) return 0;
  // The limit of 16 blocks, 16384 bytes, keeps a port that never runs dry from holding the caller
  // here.
  for (int block = 0; block < kMostFlushedBlocks; ++block) {
    if (port.Read(kBlockSize).value_or(Bytes{}).empty()) break;
  }
  return 0;
}

}  // namespace

std::optional<Bytes> ReadPort(SerialPort& port, ReadMode mode, int max_count) {
  const std::optional<int> queued = port.QueuedBytes();
  if (!queued || (mode == ReadMode::kWhenQueued && queued == 0)) return std::nullopt;
  return port.Read(max_count);
}

std::optional<GpsProtocol> DetectProtocol(SerialPort& port, ReadMode mode, int initial_wait_ms) {
  MarkCounter marks{.previous = Flush(port, mode)};
  if (initial_wait_ms != 0) Sleep(initial_wait_ms);

  int activity = 0;
  // The time limit is worked out anew on each pass: it is one second at first and becomes two once
  // activity reaches 80. The pause stands in the loop header so that `continue` runs it too.
  for (const Tick start = TickCount(); TicksSince(start) <= (activity < kBusyActivity ? kQuietPortMs : kBusyPortMs);
       Sleep(kPollMs)) {
    const std::optional<Bytes> bytes = ReadPort(port, mode, kBlockSize);
    if (!bytes) continue;
    marks.Count(*bytes);
    activity += static_cast<int>(bytes->size());
    // The increments sit behind short-circuit tests, so their order matters: a read adds one here
    // when no protocol is certain yet, and a second one below while no mark has been seen.
    if (marks.sirf >= kCertainMarks || marks.nmea >= kCertainMarks || activity++ > kMostActivity) break;
    if (marks.sirf == 0 && marks.nmea == 0 && activity++ > kMostActivityWithoutMarks) break;
  }
  // A tie, such as three marks each, or fewer than three marks decides nothing.
  if (marks.nmea > marks.sirf && marks.nmea >= kLeastMarks) return GpsProtocol::kNmea;
  if (marks.sirf > marks.nmea && marks.sirf >= kLeastMarks) return GpsProtocol::kSirf;
  return std::nullopt;
}

}  // namespace wendomarix
