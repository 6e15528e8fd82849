/*
 * Checks the route search on small graphs built from lists of lines, in three ways: against a
 * plain independent search, against totals worked out by hand, and against a digest of many
 * routes. Each TestGraph is encoded and loaded before it is searched. Routes list their items from
 * the destination back to the start, and LinesOf turns them round for the expectations. Random
 * graphs and positions come from fixed seeds, so one extra draw changes everything drawn after it.
 */
#include "route/search/route_search.h"

#include <gmock/gmock.h>

#include <queue>

#include "route/graph/corridor_subgraph.h"
#include "route/search/destination_area.h"
#include "test_graph.h"

namespace wendomarix {
namespace {

using enum Direction;
using testing::ElementsAre;

/// A textbook search over the list of lines, which shares nothing with the one under test.
struct Reference {
  std::int64_t Stored(int line) const { return cost == RouteCost::kShortest ? lines[line].length_m : lines[line].time; }
  // Blocking multiplies the cost of a whole line by 256 but does not forbid it, so a blocked line
  // is still used where there is no other way.
  std::int64_t Weight(int line) const { return Stored(line) * (blocked[line] ? 256 : 1); }
  // The percentage is the share of the line between the position and its end peak: on 1000 m, 80
  // leaves 800 m to the end peak and 200 m to the start peak. Both parts round down and ignore
  // blocking.
  std::int64_t ToEndPeak(RoutePosition at) const { return Stored(at.line) * at.percent / 100; }
  std::int64_t ToStartPeak(RoutePosition at) const { return Stored(at.line) * (100 - at.percent) / 100; }

  // Settles peaks in order of cost, with the destination as an extra peak that is reached by
  // entering the end line from either side its direction allows. The search begins by leaving the
  // start line, so it cannot see a direct drive between two positions on one line.
  std::optional<std::int64_t> BestCost(RoutePosition start, RoutePosition end) const {
    using Entry = std::pair<std::int64_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    if (start.direction != kBackward) queue.emplace(ToEndPeak(start), lines[start.line].end_peak);
    if (start.direction != kForward) queue.emplace(ToStartPeak(start), lines[start.line].start_peak);
    // Pairs compare by cost and then by peak, so at equal cost -1 comes out before any real peak.
    constexpr int kDestination = -1;
    std::set<int> done;
    while (!queue.empty()) {
      const auto [total, peak] = queue.top();
      queue.pop();
      if (peak == kDestination) return total;
      // A peak may wait several times at different costs; the first to come out is the cheapest,
      // and the rest are dropped.
      if (!done.insert(peak).second) continue;
      for (int i = 0; i < std::ssize(lines); ++i) {
        if (lines[i].start_peak == peak && lines[i].passage != LinePassage::kBackward) {
          queue.emplace(total + Weight(i), lines[i].end_peak);
          if (i == end.line && end.direction != kBackward) queue.emplace(total + ToStartPeak(end), kDestination);
        }
        if (lines[i].end_peak == peak && lines[i].passage != LinePassage::kForward) {
          queue.emplace(total + Weight(i), lines[i].start_peak);
          if (i == end.line && end.direction != kForward) queue.emplace(total + ToEndPeak(end), kDestination);
        }
      }
    }
    return std::nullopt;
  }

  // Adds the part of the start line, the whole lines between, and the part of the end line. It
  // needs at least two items, since with one the start and the end would be the same item and be
  // counted twice.
  std::int64_t CostOf(const std::vector<PathItem>& items, RoutePosition start, RoutePosition end) const {
    std::int64_t total = items.back().direction == kForward ? ToEndPeak(start) : ToStartPeak(start);
    for (std::size_t i = 1; i + 1 < items.size(); ++i) total += Weight(items[i].line);
    return total + (items.front().direction == kForward ? ToStartPeak(end) : ToEndPeak(end));
  }

  std::vector<GraphLine> lines;
  RouteCost cost;
  // Takes its size from lines, which must therefore be declared, and so initialised, before it.
  std::vector<bool> blocked = std::vector<bool>(lines.size());
};

TEST(RouteSearch, AgreesWithAnIndependentSearchOnRandomGraphs) {
  std::mt19937 random(7);
  int found = 0;
  int impossible = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const int peak_count = round < 56 ? 4 + round : 400;
    // Rounds 0 to 3 cover each pairing of cost and file form once, and this repeats every four
    // rounds, so the last four, with 400 peaks, cover them all as well.
    Reference reference{RandomLines(random, peak_count), round % 4 < 2 ? RouteCost::kShortest : RouteCost::kQuickest};
    TestGraph graph(reference.lines, {round % 2 == 0 ? GraphForm::kVersion12 : GraphForm::kVersion13});
    for (int line = 0; line < graph.LineCount(); ++line) {
      reference.blocked[line] = random() % 6 == 0;
      if (reference.blocked[line]) graph.BlockLine(line);
    }
    const auto anywhere = [&] {
      const int line = random() % graph.LineCount();
      // Taking the direction from the graph gives one-way lines a direction that the search
      // accepts, so a failure can mean just that no way exists.
      return RoutePosition{line, graph.GetLineDirection(line), static_cast<int>(random() % 101)};
    };
    for (int pair = 0; pair < 10; ++pair) {
      const RoutePosition start = anywhere();
      const RoutePosition end = anywhere();
      // The reference has no answer for two positions on one line; a separate test covers that
      // case.
      if (start.line == end.line) continue;
      const RouteResult result = graph.FindRoute(start, end, reference.cost, nullptr);
      const std::optional<std::int64_t> best = reference.BestCost(start, end);
      ++(best ? found : impossible);
      ASSERT_EQ(result.error, best ? RouteError::kNone : RouteError::kImpossible);
      if (!best) continue;
      // Costs are compared rather than lines, because several routes may be equally good.
      EXPECT_EQ(reference.CostOf(result.route->items, start, end), *best);
      EXPECT_TRUE(IsDrivable(graph, *result.route));
    }
  }
  // These bounds keep the test from passing on graphs where nearly every pair, or none, has a
  // route.
  EXPECT_GT(found, 300);
  EXPECT_GT(impossible, 20);
}

/// A triangle whose line 2 is one-way, and a spur.
const std::vector<GraphLine> kTriangle = {
    {0, 1, 1000, 100}, {1, 2, 200, 20}, {2, 0, 300, 30, LinePassage::kForward}, {0, 3, 400, 1174}};

TEST(RouteSearch, HandlesBothEndsOnOneLine) {
  TestGraph graph(kTriangle);
  const auto expect_one_item = [&](RoutePosition start, RoutePosition end, Direction direction, int length) {
    const RouteResult result = graph.Shortest(start, end);
    ASSERT_TRUE(result.route);
    EXPECT_THAT(result.route->items, ElementsAre(PathItem{start.line, direction}));
    EXPECT_EQ(result.route->summary, (PathSummary{length, length / 10, 1, start.percent, end.percent}));
  };
  expect_one_item({0, kForward, 80}, {0, kForward, 20}, kForward, 600);
  expect_one_item({0, kBackward, 20}, {0, kBackward, 80}, kBackward, 600);
  expect_one_item({0, kForward, 20}, {0, kUnset, 80}, kBackward, 600);
  expect_one_item({0, kEither, 30}, {0, kEither, 30}, kForward, 0);
  expect_one_item({0, kBackward, 30}, {0, kBackward, 30}, kBackward, 0);

  const RouteResult round_trip = graph.Shortest({0, kForward, 20}, {0, kForward, 80});
  EXPECT_THAT(LinesOf(round_trip), ElementsAre(0, 1, 2, 0));
  EXPECT_EQ(round_trip.route->summary, (PathSummary{900, 90, 4, 20, 80}));
}

TEST(RouteSearch, NamesWhatIsWrongWithThePositions) {
  using enum RouteError;
  TestGraph graph(kTriangle);
  const RoutePosition good{0, kEither, 50};
  const std::tuple<RoutePosition, RoutePosition, RouteError> cases[] = {
      {{4, kEither, 0}, {4, kEither, 0}, kBadStartLine}, {good, {-1, kEither, 0}, kBadEndLine},
      {{2, kBackward, 0}, good, kBadStartDirection},     {{2, kEither, 0}, good, kBadStartDirection},
      {good, {1, Direction{7}, 0}, kBadStartDirection},  {good, {2, kBackward, 0}, kBadEndDirection},
      {{1, kEither, -1}, good, kBadStartPercent},        {good, {1, kEither, 101}, kBadEndPercent},
  };
  for (const auto& [start, end, error] : cases) EXPECT_EQ(graph.Shortest(start, end).error, error);
  graph.UnloadGraph();
  EXPECT_EQ(graph.Shortest(good, good).error, kGraphNotLoaded);
}

TEST(RouteSearch, ReportsSecondsWithoutTheWeightOfBlocking) {
  TestGraph graph(kTriangle, {.flags = graph_format::kTenthsOfSecondsFlag});
  graph.BlockLine(2);
  const RouteResult result = graph.FindRoute({1, kForward, 100}, {3, kForward, 0}, RouteCost::kQuickest, nullptr);
  EXPECT_THAT(LinesOf(result), ElementsAre(1, 1, 0, 3));
  EXPECT_EQ(result.route->summary.total_time, (20 + 20 + 100 + 1174) / 10);
}

TEST(RouteSearch, DrivesRoundTheBlockRatherThanTurningBack) {
  // Sorting renumbers the peaks but keeps the order of the lines, so the line numbers expected
  // below still fit this list.
  const std::vector<GraphLine> block =
      SortPeaksByDegree({{0, 1, 100, 10}, {1, 2, 500, 50}, {2, 3, 500, 50}, {3, 0, 500, 50}, {0, 4, 100, 10}});
  TestGraph graph(block);
  const RoutePosition start{0, kForward, 50};
  const RoutePosition end{4, kForward, 50};
  EXPECT_THAT(LinesOf(graph.Shortest(start, end)), ElementsAre(0, 0, 4));
  EXPECT_THAT(LinesOf(graph.FindRoute(start, end, RouteCost::kQuickest, nullptr)), ElementsAre(0, 1, 2, 3, 4));
}

TEST(RouteSearch, StartCandidatesThatShareAPeakKeepTheCheaperCost) {
  // Lines 0 and 1 meet at peak 1. From there line 3 is the best way to the end line, 5.
  TestGraph graph({{0, 1, 10, 1}, {1, 2, 10, 1}, {3, 4, 10, 1}, {1, 5, 100, 1}, {4, 5, 100, 1}, {5, 6, 10, 1}});
  const StartCandidate candidates[] = {
      {{0, kForward, 50}, 10}, {{2, kForward, 50}, 50}, {{1, kBackward, 50}, 500}, {{99, kEither, 50}, 600}};
  const RouteResult result = AlgFind(
      graph,
      {.start = {2, kForward, 50}, .end = {5, kForward, 50}, .cost = RouteCost::kShortest, .candidates = candidates});
  EXPECT_THAT(LinesOf(result), ElementsAre(2, 3, 5));
}

TEST(RouteSearch, CorridorSpeaksInMainLinesAndKeepsTheirBlocks) {
  TestGraph graph({{5, 6, 1, 1}, {0, 1, 10, 1}, {1, 2, 10, 1}, {1, 2, 20, 1}, {1, 2, 30, 1}, {2, 3, 10, 1}});
  graph.BlockLine(3);
  CCountedBitSet lines(graph.LineCount());
  lines.AddAll({1, 3, 4, 5, 77});
  CCorridorSubgraph corridor;
  corridor.BuildCorridorSubgraph(graph, lines);
  EXPECT_EQ(corridor.PeakCount(), 4);
  const RoutePosition end{5, kEither, 50};
  EXPECT_THAT(LinesOf(corridor.FindRoute({1, kEither, 50}, end, RouteCost::kShortest, nullptr)), ElementsAre(1, 4, 5));
  EXPECT_EQ(corridor.FindRoute({2, kEither, 50}, end, RouteCost::kShortest, nullptr).error, RouteError::kImpossible);
}

/// 100 x 100 peaks. Every tenth row and column is a main road, and these come first.
struct Grid {
  static constexpr int kSide = 100;

  // The main pass adds 10 rows and 10 columns of 99 lines, so first_local_line ends at 1980 of
  // 19,800 lines. Main lines take 8 and local ones 7, which makes an exact search prefer the local
  // ones.
  Grid() {
    for (const bool is_main : {true, false}) {
      first_local_line = std::ssize(lines);
      for (int across = 0; across < kSide; ++across) {
        for (int along = 0; along + 1 < kSide && (across % 10 == 5) == is_main; ++along) {
          const std::uint16_t time = is_main ? 8 : 7;
          lines.push_back({across * kSide + along, across * kSide + along + 1, 100, time});
          lines.push_back({along * kSide + across, (along + 1) * kSide + across, 100, time});
        }
      }
    }
  }

  std::vector<GraphLine> lines;
  int first_local_line = 0;
};

TEST(RouteSearch, HierarchyKeepsToMainRoadsInTheMiddle) {
  const Grid grid;
  for (const GraphForm form : {GraphForm::kVersion12, GraphForm::kVersion13}) {
    TestGraph graph(SortPeaksByDegree(grid.lines), {form, {0, 0, 0, 0, grid.first_local_line}});
    const RoutePosition start{grid.first_local_line, kEither, 50};
    const RoutePosition end{graph.LineCount() - 1, kEither, 50};
    const RouteResult exact = graph.FindRoute(start, end, RouteCost::kQuickest, nullptr);
    // The qualified name calls the base class version directly, which uses the hierarchy; the call
    // above gives the exact result to compare with.
    const RouteResult result = graph.CRoadGraphBase::FindRoute(start, end, RouteCost::kQuickest, nullptr);
    ASSERT_TRUE(result.route);
    EXPECT_TRUE(IsDrivable(graph, *result.route));
    EXPECT_GT(result.route->summary.total_time, exact.route->summary.total_time);
    // The two ends are in opposite corners, so a route has at least 198 lines and the span is not
    // empty. Local lines are allowed among the first 25 and the last 50.
    const std::vector<int> lines = LinesOf(result);
    EXPECT_THAT(std::span(lines).subspan(25, lines.size() - 25 - 50),
                testing::Each(testing::Lt(grid.first_local_line)));
  }
}

/// A checksum of the lines, directions and totals of many routes, in order.
class RouteDigest {
 public:
  // The error goes in even when there is no route, so a pair that starts or stops failing changes
  // the digest too.
  void Add(const RouteResult& result) {
    Mix(static_cast<std::uint64_t>(result.error));
    if (!result.route) return;
    for (const PathItem& item : result.route->items) Mix(item.line), Mix(static_cast<std::uint64_t>(item.direction));
    const PathSummary& summary = result.route->summary;
    for (const int total : {summary.total_length, summary.total_time, summary.item_count}) Mix(total);
  }
  std::uint64_t Value() const { return value_; }

 private:
  // Multiplying after each exclusive or makes the value depend on the order of the words. Unsigned
  // overflow wraps, so it is the same on every platform.
  void Mix(std::uint64_t word) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    value_ = (value_ ^ word) * kPrime;
  }

  std::uint64_t value_ = 0xcbf29ce484222325;
};

/// Routes between many pairs on graphs full of equally good ways: the grid, whose lines all have one length, and random
/// graphs with blocked lines, each with and without the road hierarchy and start candidates. The digests were taken
/// from the search as it was first written; any change to the order in which it settles peaks, ties included, shows.
TEST(RouteSearch, FindsTheSameRoutesAsEver) {
  std::mt19937 random(19);
  const Grid grid;
  RouteDigest digest;
  int found = 0;
  for (const GraphForm form : {GraphForm::kVersion12, GraphForm::kVersion13}) {
    for (const RouteCost cost : {RouteCost::kShortest, RouteCost::kQuickest}) {
      for (const bool is_grid : {true, false}) {
        std::vector<GraphLine> lines = is_grid ? SortPeaksByDegree(grid.lines) : RandomLines(random, 3000);
        // A third of the random lines, 1500 of 4500, count as main roads, although nothing else
        // sets them apart.
        const int first_local_line = is_grid ? grid.first_local_line : std::ssize(lines) / 3;
        TestGraph graph(lines, {form, {0, 0, 0, 0, first_local_line}});
        for (int line = 0; line < graph.LineCount(); line += 37) graph.BlockLine(line);
        const auto anywhere = [&] {
          const int line = static_cast<int>(random() % graph.LineCount());
          return RoutePosition{line, graph.GetLineDirection(line), static_cast<int>(random() % 101)};
        };
        for (int pair = 0; pair < 60; ++pair) {
          std::vector<StartCandidate> candidates;
          // Candidates come with every fourth pair, and these pairs use the hierarchy as well.
          // They are sorted by distance before the search.
          if (pair % 4 == 3) {
            for (int i = 0; i < 3; ++i) candidates.push_back({anywhere(), static_cast<int>(random() % 500)});
            std::ranges::sort(candidates, {}, &StartCandidate::distance_m);
          }
          const RouteResult result = AlgFind(graph, {.start = anywhere(),
                                                     .end = anywhere(),
                                                     .cost = cost,
                                                     .use_hierarchy = pair % 2 == 1,
                                                     .candidates = candidates});
          digest.Add(result);
          found += result.route != nullptr;
        }
      }
    }
  }
  // Without this a digest made mostly of failures would say little about routes.
  EXPECT_GT(found, 200);
  EXPECT_EQ(digest.Value(), 15234167246341938713u);
}

TEST(RouteSearch, DestinationAreaHasACoreInsideARing) {
  const Grid grid;
  TestGraph graph(grid.lines, {.level_starts = {0, 0, 0, 0, grid.first_local_line}});
  CLineFlagArray flags = CLineFlagArray::AllUsable(graph.LineCount());
  ASSERT_TRUE(MarkDestinationArea(graph, {1000, kEither, 50}, nullptr, flags));
  std::map<AreaMark, int> counts;
  for (int line = 0; line < graph.LineCount(); ++line) ++counts[flags.GetAreaMark(line)];
  // Core and ring together take 2000 lines; the other 17,800 carry some other mark. A graph of
  // four lines, below, gets no area at all.
  EXPECT_EQ(counts[AreaMark::kCore], 200);
  EXPECT_EQ(counts[AreaMark::kRing], 1800);

  TestGraph small(kTriangle, {.level_starts = {0, 0, 0, 0, 1}});
  EXPECT_FALSE(MarkDestinationArea(small, {1, kEither, 50}, nullptr, flags));
}

TEST(Reroute, WithoutAMapRejoinsTheOldRouteBeyondTheBudget) {
  // A road of 100 km, and a side road (line 100) that leaves its peak 5 and comes back at its peak 7.
  std::vector<GraphLine> lines;
  for (int i = 0; i < 100; ++i) lines.push_back({i, i + 1, 1000, 60});
  lines.push_back({5, 7, 3000, 200});
  TestGraph graph(lines);
  const RoutePosition end{99, kForward, 50};
  const Route old_route = *graph.Shortest({0, kForward, 50}, end).route;
  // The graph keeps state between these calls: at the end the same arguments succeed twice, fail
  // once and succeed again. Calls cannot be reordered freely.
  const auto reroute = [&](int rejoin_line, int budget_m) {
    return graph.Reroute({{100, kForward, 50}, end, old_route, rejoin_line, budget_m, RouteCost::kShortest}, nullptr);
  };

  const RouteResult result = reroute(5, 40'000);
  ASSERT_TRUE(result.route);
  EXPECT_TRUE(IsDrivable(graph, *result.route));
  EXPECT_EQ(result.route->summary, (PathSummary{1500 + 92'500, 100 + 92 * 60 + 30, 94, 50, 50}));
  EXPECT_EQ(reroute(5, 95'000).error, RouteError::kRerouteFailed);
  EXPECT_EQ(reroute(100, 1000).error, RouteError::kRerouteFailed);

  // The new routes lead over line 7, which the driver seems not to want.
  for (const bool succeeds : {true, true, false, true}) EXPECT_EQ(reroute(7, 40'000).route != nullptr, succeeds);
}

}  // namespace
}  // namespace wendomarix
