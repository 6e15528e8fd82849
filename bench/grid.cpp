/*
 * Writes an OpenStreetMap file of a square street grid: first all junctions as nodes, then each
 * row and each column as one way through its junctions. The index of a row or column alone decides
 * its road class and whether it is one-way. The seed of the jitter is fixed, so runs of the same
 * program with the same side write the same grid.
 */
#include <fmt/core.h>
#include <fmt/os.h>

#include <random>

#include "bench/commands.h"

namespace wendomarix::bench {
namespace {

constexpr int kMinSide = 2;
constexpr int kMaxSide = 2000;
constexpr double kSouthWestLat = 45.0;
constexpr double kSouthWestLon = 10.0;
constexpr double kSpacingDeg = 0.001;  ///< About 110 m north-south and 80 m east-west.
constexpr double kJitterDeg = 0.0002;  ///< So that few ways between two junctions are equally long.
constexpr int kRandomSeed = 1;

// Every so many rows and columns, a road of a higher class: the network has every level of the road hierarchy.
constexpr int kMotorwayEvery = 200;
constexpr int kPrimaryEvery = 50;
constexpr int kSecondaryEvery = 10;
constexpr int kOneWayEvery = 3;  ///< Of the residential streets, in both directions in turn.

// Comparing with half the interval sets the higher roads inside the grid and not on its edge:
// motorways at 100 and 300, primaries at 25 and 75, secondaries at 5 and 15. The higher class is
// tested first, so 25, which fits both of the lower rules, is a primary. A side of 100 or less has
// no motorway.
std::string_view HighwayOf(int index) {
  if (index % kMotorwayEvery == kMotorwayEvery / 2) return "motorway";
  if (index % kPrimaryEvery == kPrimaryEvery / 2) return "primary";
  if (index % kSecondaryEvery == kSecondaryEvery / 2) return "secondary";
  return "residential";
}

void WriteWay(fmt::ostream& out, std::int64_t id, std::string_view name, int index,
              const std::vector<std::int64_t>& nodes) {
  out.print("  <way id=\"{}\">\n", id);
  for (const std::int64_t node : nodes) out.print("    <nd ref=\"{}\"/>\n", node);
  const std::string_view highway = HighwayOf(index);
  out.print("    <tag k=\"highway\" v=\"{}\"/>\n    <tag k=\"name\" v=\"{} {}\"/>\n", highway, name, index);
  if (highway == "residential" && index % kOneWayEvery == 0) {
    // Streets 0 and 6 run in the order of their nodes, 3 and 9 against it, which OpenStreetMap
    // writes as -1.
    out.print("    <tag k=\"oneway\" v=\"{}\"/>\n", index % (2 * kOneWayEvery) == 0 ? "yes" : "-1");
  }
  out.print("  </way>\n");
}

}  // namespace

void Grid(Arguments& arguments) {
  const double side_number = arguments.TakeNumber();
  const std::string path = arguments.TakeWord();
  arguments.Finish();
  if (!(side_number >= kMinSide && side_number <= kMaxSide)) throw UsageError("the side takes 2 to 2000 junctions");
  const int side = static_cast<int>(side_number);

  std::mt19937 random(kRandomSeed);
  std::uniform_real_distribution<double> jitter(-kJitterDeg, kJitterDeg);
  // Numbers the junctions from 1, row by row: with a side of 10, row 2 and column 3 give 24. The
  // ways refer to nodes by the same formula.
  const auto node_id = [side](int row, int column) { return std::int64_t{row} * side + column + 1; };
  fmt::ostream out = fmt::output_file(path);
  out.print("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"wendomarix-bench\">\n");
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      out.print("  <node id=\"{}\" lat=\"{:.7f}\" lon=\"{:.7f}\"/>\n", node_id(row, column),
                kSouthWestLat + row * kSpacingDeg + jitter(random),
                kSouthWestLon + column * kSpacingDeg + jitter(random));
    }
  }
  std::vector<std::int64_t> nodes(side);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) nodes[column] = node_id(row, column);
    WriteWay(out, row + 1, "Row", row, nodes);
  }
  for (int column = 0; column < side; ++column) {
    for (int row = 0; row < side; ++row) nodes[row] = node_id(row, column);
    // The rows took the way ids 1 to `side`, so the columns go on after them.
    WriteWay(out, side + column + 1, "Column", column, nodes);
  }
  out.print("</osm>\n");
  // Each of the `side` rows has one link fewer than junctions, and so has each column: a side of 3
  // gives 9 junctions and 12 links.
  fmt::print("junctions,links\n{},{}\n", side * side, 2 * side * (side - 1));
}

}  // namespace wendomarix::bench
