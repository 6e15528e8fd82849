/*
 * Loads graph files built in memory or written out byte by byte and checks what the graph makes of
 * them: the network itself, its optional backbone, blocked lines and failure messages. The fixture
 * writes its main graph under one name, and the graph finds the two backbone files by their names
 * in the same folder, so those have to be there before the load. A refused graph file leaves
 * nothing loaded, while a refused backbone only leaves the graph without one.
 */
#include <gmock/gmock.h>

#include "mapdb/map_host.h"
#include "platform/os/file_system.h"
#include "route/graph/backbone.h"
#include "support/damage.h"
#include "test_graph.h"

namespace wendomarix {
namespace {

using enum Direction;
using testing::ElementsAre;

/// Each as an adjacency entry: the line, complemented when it is driven backwards.
std::vector<int> DeparturesOf(const RoadNetwork& graph, int peak) {
  std::vector<int> entries;
  for (const auto [line, direction] : graph.GetPeakLines(peak)) entries.push_back(direction == kForward ? line : ~line);
  return entries;
}

/// 0 - 1 - 2 - 3 - 4 in a row; the first three lines are main roads.
const std::vector<GraphLine> kRow = {{0, 1, 100, 10}, {1, 2, 200, 20}, {2, 3, 300, 30}, {3, 4, 400, 40}};

class GraphFiles : public testing::Test {
 protected:
  bool Load(ByteView bytes) {
    WriteWholeFile(folder_ / "WCE_A.DAT", bytes);
    return graph_.LoadGraph(folder_ / "WCE_A.DAT", CRoadGraph::Loading::kReadWhole);
  }

  // Each chain lists the main lines that one backbone line replaces. The two backbone lines fit
  // the chains {0, 1} and {2} of kRow: 100 + 200 = 300 and 10 + 20 = 30 for the first, 300 and 30
  // for the second. The graph itself must load in each case; the result tells only whether the
  // backbone was kept.
  bool LoadsBackbone(const std::vector<std::vector<int>>& chains, std::vector<int> level_starts = {0}) {
    WriteWholeFile(folder_ / "WCE_B1.DAT",
                   EncodeTestGraph({{0, 1, 300, 30}, {1, 2, 300, 30}}, {.level_starts = level_starts}));
    WriteWholeFile(folder_ / "wce_b2.dat", *EncodeBackboneTable(chains));
    EXPECT_TRUE(Load(EncodeTestGraph(kRow, {.level_starts = {0, 3}})));
    return graph_.GetBackbone() != nullptr;
  }

  TempFolder folder_;
  CRoadGraph graph_;
};

TEST_F(GraphFiles, ReadsAndWritesHandWrittenBytes) {
  const Bytes bytes = {
      84,  0,   0,   0,                                    // file size
      12,  0,   0,   0,                                    // version
      4,   0,   0,   0,                                    // flags
      2,   0,   0,   0,                                    // level count
      0,   0,   0,   0,   1,   0,   0,   0,                // level boundaries
      2,   0,   0,   0,                                    // line count
      0,   0,   0,   0,   254, 255, 255, 255,              // start peaks
      1,   0,   0,   0,   2,   0,   0,   0,                // end peaks
      44,  1,   1,   128,                                  // lengths
      30,  0,   7,   0,                                    // times
      253, 255, 255, 255,                                  // peak count
      1,   2,   0,   0,                                    // degrees
      0,   0,   0,   0,   1,   0,   0,   0,   3, 0, 0, 0,  // run offsets
      0,   0,   0,   0,   255, 255, 255, 255, 1, 0, 0, 0,  // entries
  };
  EXPECT_EQ(EncodeTestGraph({{0, 1, 300, 30}, {1, 2, 0x8001, 7, LinePassage::kRoundabout}},
                            {.level_starts = {0, 1}, .flags = graph_format::kTenthsOfSecondsFlag}),
            bytes);
  ASSERT_TRUE(Load(bytes));
  EXPECT_THAT(DeparturesOf(graph_, 1), ElementsAre(~0, 1));
  EXPECT_THAT(DeparturesOf(graph_, 2), ElementsAre());
  // Lengths take two bytes without a sign, so 0x8001 must not come back negative.
  EXPECT_EQ(graph_.LineLength(1), 0x8001);
  EXPECT_EQ(graph_.GetLineLevel(0), 0);
  EXPECT_EQ(graph_.GetLineLevel(1), 1);
  EXPECT_EQ(GetRouteLineDirection(graph_, 0), kEither);
  EXPECT_EQ(GetRouteLineDirection(graph_, 1), kForward);
  EXPECT_EQ(GetRouteLineDirection(graph_, 2), kUnset);
  EXPECT_EQ(graph_.UTurnPenalty(), 2400);
  EXPECT_EQ(graph_.GetDrivingSide(), DrivingSide::kLeft);
  graph_.SetMapOption(1);
  EXPECT_EQ(graph_.GetDrivingSide(), DrivingSide::kRight);
}

TEST_F(GraphFiles, AllFormsHoldTheSameNetwork) {
  std::mt19937 random(4);
  const std::vector<GraphLine> lines = RandomLines(random, 41);
  TestGraph reference(lines);
  for (const GraphForm form : kAllGraphForms) {
    SCOPED_TRACE(static_cast<int>(form));
    Bytes bytes = EncodeTestGraph(lines, {form});
    ASSERT_TRUE(Load(bytes));
    ASSERT_EQ(graph_.PeakCount(), reference.PeakCount());
    for (int peak = 0; peak < graph_.PeakCount(); ++peak) {
      EXPECT_EQ(DeparturesOf(graph_, peak), DeparturesOf(reference, peak));
    }
    const RoutePosition start{0, graph_.GetLineDirection(0), 50};
    const RoutePosition end{20, graph_.GetLineDirection(20), 50};
    const RouteResult result = graph_.FindRoute(start, end, RouteCost::kShortest, nullptr);
    ASSERT_TRUE(result.route);
    // Only the totals are compared, since routes of equal length may differ in their lines.
    EXPECT_EQ(result.route->summary.total_length, reference.Shortest(start, end).route->summary.total_length);

    bytes.pop_back();
    // One byte too few is refused, and the graph loaded just before is gone as well.
    EXPECT_FALSE(Load(bytes));
    EXPECT_FALSE(graph_.IsLoaded());
  }
}

TEST_F(GraphFiles, RefusesNumbersOutOfRange) {
  const Bytes sound = EncodeTestGraph(kRow);
  // Encoded with one level, kRow has its line fields from offset 24: start peaks to 39, end peaks
  // to 55, then lengths and times of 8 bytes each. The peak count follows at 72, then five degrees
  // filled up to 8 bytes, and the run offsets from 84.
  const std::pair<std::size_t, int> damages[] = {
      {4, 14},  // version
      {12, 0},
      {12, 7},                // level count
      {20, 40},               // line count
      {24, 5},                // a start peak beyond the last
      {40, -1},               // an end peak that is closed although an entry leads there
      {84, 8},                // a run offset
      {sound.size() - 4, 4},  // an entry's line
  };
  ASSERT_TRUE(Load(sound));
  for (const auto& [offset, value] : damages)
    EXPECT_FALSE(Load(ByteWriter(sound).At(offset).I32(value).Take())) << offset;
  EXPECT_FALSE(graph_.LoadGraph(folder_ / "missing.dat"));
}

TEST_F(GraphFiles, KeepsOnlyASoundBackbonePair) {
  EXPECT_FALSE(LoadsBackbone({{0, 1}, {1}})) << "a main line twice";
  EXPECT_FALSE(LoadsBackbone({{0, 1}, {3}})) << "a gap";
  EXPECT_FALSE(LoadsBackbone({{0, 1, 2}})) << "too few backbone lines";
  EXPECT_FALSE(LoadsBackbone({{0, 1, 2}, {3, 4}})) << "more main lines than the graph has";
  EXPECT_FALSE(LoadsBackbone({{0, 1}, {2}}, {0, 1, 2})) << "more levels than the graph has";
  EXPECT_TRUE(LoadsBackbone({{1, 0}, {2}}));
  EXPECT_EQ(graph_.Flags() & graph_format::kBigGraphFlag, 0);

  ASSERT_TRUE(graph_.LoadGraph(folder_ / "WCE_B1.DAT"));
  EXPECT_EQ(graph_.GetBackbone(), nullptr);
  RemoveFile(folder_ / "wce_b2.dat");
  ASSERT_TRUE(graph_.LoadGraph(folder_ / "WCE_A.DAT"));
  EXPECT_EQ(graph_.GetBackbone(), nullptr);
}

TEST_F(GraphFiles, IsBigFromSixteenMebibytesWithABackbone) {
  ASSERT_TRUE(LoadsBackbone({{1, 0}, {2}}));
  Bytes bytes = EncodeTestGraph(kRow, {GraphForm::kVersion11});
  // The sizes are one byte below 16 MiB and exactly 16 MiB. This form still loads with the zeros
  // that resize adds.
  for (const std::size_t size : {0xFFFFFF, 0x1000000}) {
    bytes.resize(size);
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ((graph_.Flags() & graph_format::kBigGraphFlag) != 0, size == 0x1000000);
  }
}

TEST_F(GraphFiles, ShowsFailuresOnlyWhenAskedTo) {
  std::vector<Text> shown;
  const MapHost before = SetMapHost({.show_message = [&](const MapMessage& box) { shown.push_back(box.text); }});
  // The first pass must stay silent, so the three messages come from the second alone.
  for (const bool show : {false, true}) {
    graph_.SetShowMessages(show);
    graph_.LoadGraph(folder_ / "missing.dat");
    Load(Bytes(100));
    graph_.FindRoute({}, {}, RouteCost::kQuickest, nullptr);
  }
  SetMapHost(before);
  EXPECT_THAT(shown, ElementsAre(u"Graph file not found...", u"Graph file is damaged...", u"Graph isn't loaded..."));
}

TEST_F(GraphFiles, CountsEachBlockedLineOnceAndIgnoresUnknownOnes) {
  ASSERT_TRUE(LoadsBackbone({{1, 0}, {2}}));
  // Of these, only 0 and 3 are lines of the graph, whose last line is 3. The second 3 adds
  // nothing, so 2 are counted.
  for (const int line : {0, 3, 3, -1, 4, 1 << 24}) graph_.BlockLine(line);
  EXPECT_EQ(graph_.BlockedCount(), 2);
  for (const int line : {0, 0, 1, -1}) graph_.UnblockLine(line);
  EXPECT_EQ(graph_.BlockedCount(), 1);
  graph_.ClearBlockedLines();
  EXPECT_FALSE(graph_.IsBlocked(3));
}

TEST_F(GraphFiles, DamagedFilesDoNoHarm) {
  std::mt19937 random(2);
  const std::vector<GraphLine> lines = RandomLines(random, 12);
  ASSERT_TRUE(LoadsBackbone({{1, 0}, {2}}));
  const Bytes table = *ReadWholeFile(folder_ / "wce_b2.dat");
  for (int round = 0; round < 1500; ++round) {
    WriteWholeFile(folder_ / "wce_b2.dat", Damage(table, random));
    const GraphOptions options{kAllGraphForms[round % std::size(kAllGraphForms)], {0, 2, 4, 6, 8}};
    // A damaged file may be refused, but one that loads has to give either a route or an error,
    // not both or neither.
    if (!Load(Damage(EncodeTestGraph(lines, options), random))) continue;
    graph_.BlockLine(1);
    const RouteResult result = graph_.CRoadGraphBase::FindRoute(
        {0, graph_.GetLineDirection(0), 50}, {9, graph_.GetLineDirection(9), 50}, RouteCost::kQuickest, nullptr);
    EXPECT_NE(result.route != nullptr, result.error != RouteError::kNone);
  }
}

}  // namespace
}  // namespace wendomarix
