#pragma once

#include <random>
#include <vector>

#include "route/graph/graph_writer.h"
#include "route/graph/road_graph.h"
#include "support/scratch.h"

namespace wendomarix {

enum class GraphForm { kVersion10, kVersion11, kVersion12, kVersion12WithoutOffsets, kVersion13 };

inline constexpr GraphForm kAllGraphForms[] = {GraphForm::kVersion10, GraphForm::kVersion11, GraphForm::kVersion12,
                                               GraphForm::kVersion12WithoutOffsets, GraphForm::kVersion13};

struct GraphOptions {
  GraphForm form = GraphForm::kVersion12;
  std::vector<int> level_starts = {0};
  std::uint32_t flags = graph_format::kRightHandTrafficFlag;
};

/// A graph file in any form. Version 13 needs the peaks numbered as by `SortPeaksByDegree`.
Bytes EncodeTestGraph(const std::vector<GraphLine>& lines, const GraphOptions& options = {});

std::vector<GraphLine> SortPeaksByDegree(std::vector<GraphLine> lines);

/// Two-way, one-way and parallel lines between random peaks, sorted by degree. Not all are connected.
std::vector<GraphLine> RandomLines(std::mt19937& random, int peak_count);

/// A road graph loaded from a file of its own.
class TestGraph : public CRoadGraph {
 public:
  explicit TestGraph(const std::vector<GraphLine>& lines, const GraphOptions& options = {});

  RouteResult Shortest(RoutePosition start, RoutePosition end) {
    return FindRoute(start, end, RouteCost::kShortest, nullptr);
  }

 private:
  TempFolder folder_;
};

/// In driving order; empty when there is no route.
std::vector<int> LinesOf(const RouteResult& result);

/// Whether each line is driven in an allowed direction, from the peak at which the line before it ends.
bool IsDrivable(const RoadNetwork& graph, const Route& route);

}  // namespace wendomarix
