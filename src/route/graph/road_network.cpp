/*
 * Turns the bytes of a graph file into a network that reads its numbers in place. `Read` has
 * `ReadHeader` settle version, levels and line count, cuts the line arrays one after another,
 * hands the remainder to `PeakTable`, and finally checks the numbers against each other. Later
 * accessors and searches rely on those checks and do not repeat them.
 */
#include "route/graph/road_network.h"

#include <algorithm>
#include <limits>

namespace wendomarix {

using namespace graph_format;

namespace {

/// Stored counts and boundaries are unsigned. One too large for an int is still too large after this.
int ClampToInt(std::uint32_t value) {
  return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
}

}  // namespace

int DetectGraphVersion(ByteView file) {
  const std::uint32_t first_word = file.U32(kFileSize);
  // Newer files begin with their own size, so this test comes first; only then does the version
  // field mean anything.
  if (first_word == file.Size()) {
    const int version = file.I32(kVersion);
    return version == kPlainVersion || version == kPackedVersion ? version : 0;
  }
  if (first_word == kHierarchyLevelCount) return kFiveLevelVersion;
  // In the two-level form the first word is the line number at which the second level starts, so
  // it is accepted only above the level count and below the file size.
  return first_word > kHierarchyLevelCount && first_word < file.Size() ? kTwoLevelVersion : 0;
}

std::optional<RoadNetwork> RoadNetwork::Read(ByteView file) {
  RoadNetwork network;
  const std::optional<std::size_t> arrays = network.ReadHeader(file);
  const auto lines = static_cast<std::size_t>(network.line_count_);
  if (!arrays || !file.Contains(*arrays, lines * kBytesPerLine)) return std::nullopt;

  std::size_t offset = *arrays;
  // Each call starts where the last one ended, so the order of the four calls is the file's
  // layout. A line takes 4 + 4 + 2 + 2 = 12 bytes: with 1,000 lines the lengths start 8,000 bytes
  // in and the peak section 12,000.
  const auto next_array = [&](std::size_t element_size) {
    const ByteView array = file.Sub(offset, lines * element_size);
    offset += array.Size();
    return array;
  };
  network.start_peaks_ = next_array(sizeof(std::int32_t));
  network.end_peaks_ = next_array(sizeof(std::int32_t));
  network.lengths_ = next_array(sizeof(std::uint16_t));
  network.times_ = next_array(sizeof(std::uint16_t));

  std::optional<PeakTable> peaks = network.version_ == kPackedVersion ? PeakTable::ReadPacked(file.From(offset))
                                                                      : PeakTable::ReadPlain(file.From(offset));
  // Packed peaks without departures take no room, so nothing else bounds what a search allocates for them.
  if (!peaks || peaks->PeakCount() > file.Size()) return std::nullopt;
  network.peaks_ = std::move(*peaks);
  // Needs the lines and the peaks, so it can only run once both are in place.
  if (!network.AreNumbersInRange()) return std::nullopt;
  return network;
}

std::optional<std::size_t> RoadNetwork::ReadHeader(ByteView file) {
  version_ = DetectGraphVersion(file);
  if (version_ == 0) return std::nullopt;
  std::size_t offset = 0;
  const auto next_word = [&] {
    offset += kWordSize;
    return ClampToInt(file.U32(offset - kWordSize));
  };

  level_starts_.clear();
  if (version_ == kTwoLevelVersion) {
    const int boundary = next_word();
    line_count_ = next_word();
    // A boundary of 400 and 1,000 lines give the starts 0, 400 and, from the end of this method,
    // 1,000: two levels.
    if (line_count_ > boundary) level_starts_.push_back(0);
    level_starts_.push_back(boundary);
  } else {
    if (version_ != kFiveLevelVersion) {
      // The flag is kept for `CRoadGraph`, which sets it by file size; a bit stored in the file
      // must not count.
      flags_ = file.U32(kFlags) & ~kBigGraphFlag;
      offset = kLevelCount;
    }
    const int level_count = next_word();
    // Checked before the loop, which would otherwise run as often as a damaged file says.
    if (level_count < 1 || level_count > kMaxLevelCount) return std::nullopt;
    for (int level = 0; level < level_count; ++level) level_starts_.push_back(next_word());
    line_count_ = next_word();
  }
  // This closing entry is why `LevelCount` is one less than the number of starts, and why each
  // level ends where the next begins.
  level_starts_.push_back(line_count_);
  return offset;
}

bool RoadNetwork::AreNumbersInRange() const {
  for (int line = 0; line < line_count_; ++line) {
    // Only the upper bound is tested, since a negative peak is valid and means that the line
    // cannot be driven into that end.
    if (std::max(StartPeak(line), EndPeak(line)) >= PeakCount()) return false;
  }
  for (int peak = 0; peak < PeakCount(); ++peak) {
    for (const auto [line, direction] : GetPeakLines(peak)) {
      // A departure has to arrive somewhere: a search goes on from the exit peak, so a negative
      // one is refused here.
      if (!HasLine(line) || ExitPeak(line, direction) < 0) return false;
    }
  }
  return true;
}

Direction RoadNetwork::GetLineDirection(int line) const {
  // A negative start peak rules out driving towards the start, which leaves forward as the only
  // way.
  if (StartPeak(line) < 0) return EndPeak(line) < 0 ? Direction::kUnset : Direction::kForward;
  return EndPeak(line) < 0 ? Direction::kBackward : Direction::kEither;
}

bool RoadNetwork::IsRoundaboutLine(int line) const {
  return StartPeak(line) == kRoundaboutEnd || EndPeak(line) == kRoundaboutEnd;
}

int RoadNetwork::GetLineLevel(int line) const {
  int level = 0;
  while (level + 1 < LevelCount() && line >= LevelStart(level + 1)) ++level;
  return level;
}

Direction GetRouteLineDirection(const RoadNetwork& graph, int line) {
  if (!graph.HasLine(line)) return Direction::kUnset;
  return graph.StartPeak(line) < 0 ? Direction::kForward : graph.GetLineDirection(line);
}

}  // namespace wendomarix
