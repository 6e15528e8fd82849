/*
 * Copies the chosen lines out of the main graph, encodes them as a graph file and attaches the
 * graph read back from it, so that the ordinary search runs on it unchanged. A line's index in
 * `main_lines_` is its number in the subgraph. `FindRoute` translates both ends with that list and
 * the found route back again, so the subgraph must be built first.
 */
#include "route/graph/corridor_subgraph.h"

#include <algorithm>

#include "route/graph/graph_writer.h"
#include "route/search/route_search.h"

namespace wendomarix {
namespace {

/// The subgraph's number for a line or peak of the main graph; negative when it was not taken over.
int Renumber(const std::vector<int>& main_numbers, int number) {
  // The binary search needs ascending numbers. In {4, 9, 17}, 9 gives 1, while 10 stops at 17 and
  // gives -1.
  const auto found = std::lower_bound(main_numbers.begin(), main_numbers.end(), number);
  return found != main_numbers.end() && *found == number ? static_cast<int>(found - main_numbers.begin()) : -1;
}

// Closed ends are negative, and the set ignores them. The peak behind one is not lost if a chosen
// line can arrive there, as that line names it itself.
std::vector<int> PeaksOf(const RoadNetwork& main, const std::vector<int>& lines) {
  CCountedBitSet peaks(main.PeakCount());
  for (const int line : lines) {
    peaks.Add(main.StartPeak(line));
    peaks.Add(main.EndPeak(line));
  }
  return peaks.Members();
}

GraphArrays CutOut(const RoadNetwork& main, const std::vector<int>& lines) {
  const std::vector<int> peaks = PeaksOf(main, lines);
  // Negative ends are marks, not peaks. `Renumber` would turn `kRoundaboutEnd` into -1, which is
  // `kClosedEnd`.
  const auto renumber_end = [&](int peak) { return peak < 0 ? peak : Renumber(peaks, peak); };
  GraphArrays arrays;
  arrays.flags = main.Flags();
  // `level_starts` keeps its default {0}, so the subgraph has a single level.
  for (const int line : lines) {
    arrays.start_peaks.push_back(renumber_end(main.StartPeak(line)));
    arrays.end_peaks.push_back(renumber_end(main.EndPeak(line)));
    arrays.lengths.push_back(static_cast<std::uint16_t>(main.LineLength(line)));
    arrays.times.push_back(static_cast<std::uint16_t>(main.LineTime(line)));
  }
  for (const int peak : peaks) {
    std::uint8_t& degree = arrays.degrees.emplace_back();
    for (const Departure departure : main.GetPeakLines(peak)) {
      // Departures on lines outside the corridor are dropped, so a peak's degree can be lower than
      // in the main graph.
      const int line = Renumber(lines, departure.line);
      if (line < 0) continue;
      arrays.adjacency.push_back(departure.direction == Direction::kForward ? line : ~line);
      ++degree;
    }
  }
  return arrays;
}

}  // namespace

void CCorridorSubgraph::BuildCorridorSubgraph(const CRoadGraphBase& main, const CCountedBitSet& lines) {
  main_lines_ = lines.Members();
  bytes_ = EncodeGraph(CutOut(main, main_lines_));
  Attach(Read(bytes_).value_or(RoadNetwork()));
  // The graph file has no place for the penalty or the blocked lines, so they are copied after
  // each rebuild.
  SetUTurnPenalty(main.UTurnPenalty());
  for (int line = 0; line < LineCount(); ++line) {
    if (main.IsBlocked(main_lines_[line])) BlockLine(line);
  }
}

RouteResult CCorridorSubgraph::FindRoute(const RoutePosition& start, const RoutePosition& end, RouteCost cost,
                                         const MapList* /*map*/) {
  SearchRequest request{.start = start, .end = end, .cost = cost};
  request.start.line = Renumber(main_lines_, start.line);
  request.end.line = Renumber(main_lines_, end.line);
  if (request.start.line < 0 || request.end.line < 0) return RouteError::kImpossible;

  RouteResult result = AlgFind(*this, request);
  if (result.route) {
    // The search answers in subgraph numbers, which mean other lines to the caller.
    for (PathItem& item : result.route->items) item.line = main_lines_[item.line];
  }
  return result;
}

RouteResult CCorridorSubgraph::Reroute(const RerouteRequest& /*request*/, const MapList* /*map*/) {
  return RouteError::kRerouteFailed;
}

}  // namespace wendomarix
