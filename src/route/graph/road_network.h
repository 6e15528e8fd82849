#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/os/bytes.h"
#include "records/route_records.h"
#include "route/graph/graph_format.h"
#include "route/graph/peak_table.h"

namespace wendomarix {

/// The lines and peaks of a graph file of any version, read where they lie. The bytes must outlive it.
/// A line or peak that does not exist reads as zeros and has no departures.
class RoadNetwork {
 public:
  /// Gives nothing for an unknown version, or when a count, a run or a number leads outside the file or the graph.
  static std::optional<RoadNetwork> Read(ByteView file);

  /// 0 while nothing has been read.
  int Version() const { return version_; }
  std::uint32_t Flags() const { return flags_; }
  bool HasTenthsOfSeconds() const { return (flags_ & graph_format::kTenthsOfSecondsFlag) != 0; }

  int LineCount() const { return line_count_; }
  bool HasLine(int line) const { return line >= 0 && line < line_count_; }

  /// Negative when the line cannot be driven into that end.
  int StartPeak(int line) const { return start_peaks_.I32(static_cast<std::size_t>(line) * sizeof(std::int32_t)); }
  int EndPeak(int line) const { return end_peaks_.I32(static_cast<std::size_t>(line) * sizeof(std::int32_t)); }
  /// The peak at which a vehicle that drives the line in this direction leaves it.
  int ExitPeak(int line, Direction direction) const {
    return direction == Direction::kForward ? EndPeak(line) : StartPeak(line);
  }

  /// Metres.
  int LineLength(int line) const { return lengths_.U16(static_cast<std::size_t>(line) * sizeof(std::uint16_t)); }
  /// Seconds, or tenths of a second with `HasTenthsOfSeconds`.
  int LineTime(int line) const { return times_.U16(static_cast<std::size_t>(line) * sizeof(std::uint16_t)); }

  /// The ways in which the line may be driven; `kUnset` when there is none.
  Direction GetLineDirection(int line) const;
  bool IsRoundaboutLine(int line) const;

  int LevelCount() const { return static_cast<int>(level_starts_.size()) - 1; }
  /// The first line of a level. `LevelCount()` gives the line count.
  int LevelStart(int level) const { return level_starts_[level]; }
  int GetLineLevel(int line) const;

  int PeakCount() const { return peaks_.PeakCount(); }
  /// The lines that can be driven away from a peak. One-way lines that only arrive there are not among them.
  PeakLines GetPeakLines(int peak) const { return peaks_.GetPeakLines(peak); }
  static Departure GetPeakLine(int index, const PeakLines& run) { return run[index]; }

 protected:
  void SetFlags(std::uint32_t flags) { flags_ = flags; }

 private:
  /// Gives the offset of the line arrays.
  std::optional<std::size_t> ReadHeader(ByteView file);
  bool AreNumbersInRange() const;

  int version_ = 0;
  std::uint32_t flags_ = 0;
  int line_count_ = 0;
  std::vector<int> level_starts_ = {0};
  ByteView start_peaks_;
  ByteView end_peaks_;
  ByteView lengths_;
  ByteView times_;
  PeakTable peaks_;
};

/// The version that a graph file's first two words and size tell; 0 when they tell none.
int DetectGraphVersion(ByteView file);

/// The direction to ask for at a place on a line: `kUnset` when the graph has no such line, else the way in which it
/// may be driven. A line that is closed at both ends gives `kForward`.
Direction GetRouteLineDirection(const RoadNetwork& graph, int line);

}  // namespace wendomarix
