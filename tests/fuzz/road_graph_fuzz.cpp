// The road graph, WCE_A.DAT, and the backbone pair beside it, as `JoinParts` puts them together: loaded both ways, and
// searched between a few of their lines.

#include "fuzz_input.h"
#include "route/graph/graph_format.h"
#include "route/graph/road_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  const std::vector<ByteView> parts = SplitParts(ByteView(data, size), 3);
  const Path graph_path = WriteFuzzFile("map/WCE_A.DAT", parts[0]);
  WriteFuzzFile(Path("map") / backbone_format::kGraphFileName, parts[1]);
  WriteFuzzFile(Path("map") / backbone_format::kTableFileName, parts[2]);
  for (const auto loading : {CRoadGraph::Loading::kMapped, CRoadGraph::Loading::kReadWhole}) {
    CRoadGraph graph;
    if (!graph.LoadGraph(graph_path, loading)) continue;
    const int last = graph.LineCount() - 1;
    graph.BlockLine(last / 2);
    for (const RouteCost cost : {RouteCost::kQuickest, RouteCost::kShortest}) {
      graph.FindRoute({.line = 0, .percent = 50}, {.line = last, .percent = 50}, cost, nullptr);
    }
    graph.ClearBlockedLines();
  }
  return 0;
}
