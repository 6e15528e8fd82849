#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/os/bytes.h"

namespace wendomarix {

/// Which ways a line may be driven.
enum class LinePassage { kTwoWay, kForward, kBackward, kRoundabout /* forwards only */ };

/// A line as a map maker sees it: with both its peaks, whichever way it may be driven.
struct GraphLine {
  int start_peak = 0;
  int end_peak = 0;
  std::uint16_t length_m = 0;
  std::uint16_t time = 0;  ///< Seconds, or tenths of a second with `graph_format::kTenthsOfSecondsFlag`.
  LinePassage passage = LinePassage::kTwoWay;
};

/// The arrays of a graph file, as they are stored.
struct GraphArrays {
  std::uint32_t flags = 0;
  std::vector<int> level_starts = {0};  ///< The first line of each level.
  std::vector<int> start_peaks;
  std::vector<int> end_peaks;
  std::vector<std::uint16_t> lengths;
  std::vector<std::uint16_t> times;
  std::vector<std::uint8_t> degrees;
  std::vector<int> adjacency;  ///< The departures of all peaks, back to back.
};

/// Closes the ends of the one-way lines and lists each peak's departures in line order. Peaks are numbered from 0, and
/// `lines` are sorted by level. Gives nothing when a peak is negative or has more departures than the format holds.
std::optional<GraphArrays> MakeGraphArrays(std::span<const GraphLine> lines, std::vector<int> level_starts,
                                           std::uint32_t flags);

/// The bytes of a graph file of version 12.
Bytes EncodeGraph(const GraphArrays& graph);

/// The bytes of the backbone link table, from the main lines of each backbone line. Gives nothing when one of them has
/// more than `backbone_format::kMaxRunLength`.
std::optional<Bytes> EncodeBackboneTable(std::span<const std::vector<int>> main_lines);

}  // namespace wendomarix
