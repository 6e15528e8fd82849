/*
 * Writes the two kinds of file that the route graphs are loaded from. `MakeGraphArrays` turns
 * lines with both peaks into the stored arrays, and `EncodeGraph` lays these out in order without
 * checking that their sizes agree. `EncodeBackboneTable` stands apart and writes the layout that
 * `CBackboneLinkTable::Load` reads.
 */
#include "route/graph/graph_writer.h"

#include <algorithm>

#include "route/graph/graph_format.h"

namespace wendomarix {

using namespace graph_format;

namespace {

// A line that is driven only forwards can't be driven into its start, so that end is closed. A
// roundabout gets a mark of its own there.
int StoredStartPeak(const GraphLine& line) {
  if (line.passage == LinePassage::kRoundabout) return kRoundaboutEnd;
  return line.passage == LinePassage::kForward ? kClosedEnd : line.start_peak;
}

int StoredEndPeak(const GraphLine& line) { return line.passage == LinePassage::kBackward ? kClosedEnd : line.end_peak; }

}  // namespace

std::optional<GraphArrays> MakeGraphArrays(std::span<const GraphLine> lines, std::vector<int> level_starts,
                                           std::uint32_t flags) {
  GraphArrays graph{.flags = flags, .level_starts = std::move(level_starts)};
  std::vector<std::vector<int>> departures;
  for (int number = 0; number < std::ssize(lines); ++number) {
    const GraphLine& line = lines[number];
    // Checked before the ends are closed, since a negative input would pass for one of the marks.
    if (line.start_peak < 0 || line.end_peak < 0) return std::nullopt;
    graph.start_peaks.push_back(StoredStartPeak(line));
    graph.end_peaks.push_back(StoredEndPeak(line));
    graph.lengths.push_back(line.length_m);
    graph.times.push_back(line.time);
    // Makes room for the higher peak: peaks 2 and 5 need 6 runs. Numbers that no line uses keep an
    // empty run and get degree 0.
    departures.resize(std::max<std::size_t>(departures.size(), std::max(line.start_peak, line.end_peak) + 1));
    if (graph.end_peaks.back() >= 0) departures[line.start_peak].push_back(number);
    if (graph.start_peaks.back() >= 0) departures[line.end_peak].push_back(~number);
  }
  for (const std::vector<int>& run : departures) {
    // The degree is stored in one byte, and the cast below would cut off a larger one.
    if (run.size() > kMaxDegree) return std::nullopt;
    graph.degrees.push_back(static_cast<std::uint8_t>(run.size()));
    graph.adjacency.insert(graph.adjacency.end(), run.begin(), run.end());
  }
  return graph;
}

Bytes EncodeGraph(const GraphArrays& graph) {
  ByteWriter out;
  out.At(kVersion).U32(kPlainVersion).At(kFlags).U32(graph.flags).At(kLevelCount).U32(graph.level_starts.size());
  out.At(kLevelBoundaries);
  for (const int line : graph.level_starts) out.U32(line);

  out.U32(graph.start_peaks.size());
  for (const int peak : graph.start_peaks) out.I32(peak);
  for (const int peak : graph.end_peaks) out.I32(peak);
  for (const std::uint16_t length : graph.lengths) out.U16(length);
  for (const std::uint16_t time : graph.times) out.U16(time);

  // The negated count tells the reader that run offsets follow the degrees.
  out.I32(-static_cast<int>(graph.degrees.size())).Raw(graph.degrees).Align(kWordSize);
  // Offsets count entries, not bytes: degrees 2, 0 and 3 give 0, 2 and 2.
  std::uint32_t first_entry = 0;
  for (const std::uint8_t degree : graph.degrees) {
    out.U32(first_entry);
    first_entry += degree;
  }
  for (const int entry : graph.adjacency) out.I32(entry);

  // The size is known only now, so the first word is filled in last.
  out.At(kFileSize).U32(out.Size());
  return out.Take();
}

std::optional<Bytes> EncodeBackboneTable(std::span<const std::vector<int>> main_lines) {
  ByteWriter out;
  out.At(backbone_format::kLineCount).U32(main_lines.size()).At(backbone_format::kRunLengths);
  for (const std::vector<int>& run : main_lines) {
    // The length must fit into its byte.
    if (run.size() > backbone_format::kMaxRunLength) return std::nullopt;
    out.U8(run.size());
  }
  out.Align(kWordSize);
  // Positions are running totals over the runs, in the order in which the loop below writes their
  // lines.
  std::uint32_t first_entry = 0;
  for (const std::vector<int>& run : main_lines) {
    out.U32(first_entry);
    first_entry += run.size();
  }
  for (const std::vector<int>& run : main_lines) {
    for (const int line : run) out.I32(line);
  }
  return out.Take();
}

}  // namespace wendomarix
