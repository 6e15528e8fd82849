/*
 * Builds graphs for the tests by encoding a list of lines as a graph file, writing it to a folder
 * and loading it from there, so that the loader is exercised too. Other helpers make the lists,
 * either at random or with peaks renumbered to suit the packed form, and check the routes that
 * come back.
 */
#include "test_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace wendomarix {
namespace {

void WriteHeader(ByteWriter& out, const GraphArrays& graph, GraphForm form) {
  if (form == GraphForm::kVersion10) {
    // The first word is at least 6 here, so it cannot be mistaken for the 5 that opens version 11.
    out.U32(std::max<std::size_t>(graph.lengths.size(), 6));
  } else if (form == GraphForm::kVersion11) {
    out.U32(5).Zeros(20);
  } else {
    out.U32(0).U32(form == GraphForm::kVersion13 ? 13 : 12).U32(graph.flags).U32(graph.level_starts.size());
    for (const int line : graph.level_starts) out.U32(line);
  }
}

// Needs the peaks sorted by falling degree, as the first is taken for the highest. Instead of a
// degree for each peak it writes how many have at least each degree: 3, 2, 2, 1 becomes 1, 3, 4.
void WritePackedPeaks(ByteWriter& out, const GraphArrays& graph) {
  const int highest = graph.degrees.front();
  out.U32(graph.degrees.size()).U32(highest);
  for (int degree = highest; degree > 0; --degree) {
    out.U32(std::ranges::count_if(graph.degrees, [&](int other) { return other >= degree; }));
  }
  // A negative entry is stored as its complement with the top bit of 24 set, so -6 becomes 5 |
  // 0x800000. Entries must stay below 0x800000.
  for (const int entry : graph.adjacency) out.U24(entry < 0 ? ~entry | 0x800000 : entry);
}

}  // namespace

Bytes EncodeTestGraph(const std::vector<GraphLine>& lines, const GraphOptions& options) {
  const GraphArrays graph = MakeGraphArrays(lines, options.level_starts, options.flags).value();
  if (options.form == GraphForm::kVersion12) return EncodeGraph(graph);
  ByteWriter out;
  WriteHeader(out, graph, options.form);
  out.U32(lines.size());
  for (const int peak : graph.start_peaks) out.I32(peak);
  for (const int peak : graph.end_peaks) out.I32(peak);
  for (const GraphLine& line : lines) out.U16(line.length_m);
  for (const GraphLine& line : lines) out.U16(line.time);
  if (options.form == GraphForm::kVersion13) {
    WritePackedPeaks(out, graph);
  } else {
    // Degrees take one byte each, so padding is needed before the four-byte entries.
    out.U32(graph.degrees.size()).Raw(graph.degrees).Align(4);
    for (const int entry : graph.adjacency) out.I32(entry);
  }
  // The size is known only now, so it replaces the zero that the header put first.
  if (options.form > GraphForm::kVersion12) out.At(0).U32(out.Size());
  return out.Take();
}

std::vector<GraphLine> SortPeaksByDegree(std::vector<GraphLine> lines) {
  const Bytes degrees = MakeGraphArrays(lines, {0}, 0)->degrees;
  std::vector<int> order(degrees.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](int a, int b) { return degrees[a] > degrees[b]; });
  std::vector<int> numbers(order.size());
  // Turns the order round, from old peak by new number to new number by old peak: degrees 1, 3, 2
  // give the order 1, 2, 0 and the numbers 2, 0, 1.
  for (int i = 0; i < std::ssize(order); ++i) numbers[order[i]] = i;
  for (GraphLine& line : lines) {
    line.start_peak = numbers[line.start_peak];
    line.end_peak = numbers[line.end_peak];
  }
  return lines;
}

std::vector<GraphLine> RandomLines(std::mt19937& random, int peak_count) {
  using enum LinePassage;
  constexpr LinePassage kPassages[] = {kTwoWay, kTwoWay, kTwoWay, kForward, kBackward};
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  std::vector<GraphLine> lines;
  // Lines from a peak to itself are dropped, so with fewer than two peaks this would not end.
  while (std::ssize(lines) < peak_count * 3 / 2) {
    GraphLine line{below(peak_count), below(peak_count)};
    // About one line in eight repeats the peaks of the last one, which gives parallel lines with
    // their own length, time and passage.
    if (!lines.empty() && below(8) == 0) line = lines.back();
    line.length_m = 1 + below(below(10) == 0 ? 65535 : 300);
    line.time = 1 + below(100);
    line.passage = kPassages[below(std::ssize(kPassages))];
    if (line.start_peak != line.end_peak) lines.push_back(line);
  }
  return SortPeaksByDegree(lines);
}

TestGraph::TestGraph(const std::vector<GraphLine>& lines, const GraphOptions& options) {
  // ASSERT macros return from the function and cannot be used in a constructor, so a failure is
  // recorded and the test goes on.
  EXPECT_TRUE(WriteWholeFile(folder_ / "WCE_A.DAT", EncodeTestGraph(lines, options)));
  EXPECT_TRUE(LoadGraph(folder_ / "WCE_A.DAT"));
}

std::vector<int> LinesOf(const RouteResult& result) {
  if (!result.route) return {};
  std::vector<int> lines;
  for (const PathItem& item : result.route->items) lines.push_back(item.line);
  std::ranges::reverse(lines);
  return lines;
}

// Checks that each line, driven in its direction, ends at a peak from which the next one departs
// in its own direction. Item i is driven before item i - 1.
bool IsDrivable(const RoadNetwork& graph, const Route& route) {
  for (std::size_t i = 1; i < route.items.size(); ++i) {
    const PathItem& next = route.items[i - 1];
    bool departs = false;
    for (const auto [line, direction] :
         graph.GetPeakLines(graph.ExitPeak(route.items[i].line, route.items[i].direction))) {
      departs = departs || (line == next.line && direction == next.direction);
    }
    if (!departs) return false;
  }
  return std::ssize(route.items) == route.summary.item_count;
}

}  // namespace wendomarix
