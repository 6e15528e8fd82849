#include "foundation/raster/line_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace wendomarix {
namespace {

constexpr int kDirectionCount = 128;
constexpr int kQuarterTurn = kDirectionCount / 4;
constexpr int kEighthTurn = kDirectionCount / 8;

/// 256 times the major-to-minor ratio at which a vector is one more direction step away from the diagonal.
constexpr int kRatioScale = 256;
constexpr std::array kStepRatios{256, 281, 311, 344, 382, 426, 478, 540, 617, 714, 843, 1021, 1286, 1725, 2598};

/// The largest squared distance from the centre in each ring of a cap.
constexpr std::array kRingLimits{0, 1, 5, 10, 18, 26};
constexpr int kCapRadius = kRingLimits.size() - 1;

/// Edges that are set by hand; all others are computed. Those of width 10 keep its outline tight around width 8.
struct FixedEdges {
  int width;
  int direction;
  LineEdges edges;
};
constexpr FixedEdges kFixedEdges[] = {
    {2, 0, {{0, 0}, {1, -1}}},     {2, 16, {{0, 1}, {1, 0}}},    {2, 32, {{-1, 0}, {-1, 1}}},
    {3, 0, {{0, -1}, {0, 1}}},     {3, 16, {{0, -1}, {-1, 1}}},  {3, 32, {{1, 0}, {-1, 0}}},
    {8, 0, {{-1, -3}, {-1, 4}}},   {8, 16, {{3, -3}, {-3, 2}}},  {8, 32, {{4, -1}, {-3, -1}}},
    {10, 16, {{3, -4}, {-3, 3}}},  {16, 0, {{-1, -8}, {-1, 7}}}, {16, 16, {{4, -6}, {-6, 5}}},
    {16, 32, {{7, -1}, {-8, -1}}},
};

/// Clips a segment on the axis `along`, moving the coordinate `across` with it. False when nothing is left.
bool ClipAxis(ClippedSegment& segment, int Point::*along, int Point::*across, int low, int high) {
  Point& start = segment.start;
  Point& end = segment.end;
  if (std::max(start.*along, end.*along) < low || std::min(start.*along, end.*along) > high) return false;

  const auto move = [&](Point& point, bool& moved) {
    const std::int64_t bound = std::clamp(point.*along, low, high);
    if (bound == point.*along) return;
    const std::int64_t from = start.*along;
    const std::int64_t to = end.*along;
    point.*across = static_cast<int>((start.*across * (to - bound) + end.*across * (bound - from)) / (to - from));
    point.*along = static_cast<int>(bound);
    moved = true;
  };
  if (start.*along < end.*along) {
    move(start, segment.start_moved);
    move(end, segment.end_moved);
  } else {
    move(end, segment.end_moved);
    move(start, segment.start_moved);
  }
  return true;
}

/// The edge points lie a whole half width away along the line's minor axis, and lean towards the perpendicular just
/// enough to keep slanted lines as thick as level ones. So a line that is two pixels wider than another reaches beyond
/// it on both sides at every step, and a road's outline never breaks up.
LineEdges ComputeEdges(int width, int direction) {
  const double angle = 2 * std::numbers::pi * direction / kDirectionCount;
  const double left_x = std::sin(angle);
  const double left_y = -std::cos(angle);
  const bool level = std::abs(left_y) >= std::abs(left_x);
  const double lean = std::tan(std::asin(std::abs(level ? left_x : left_y)) / 2);

  const auto edge = [&](double x, double y) {
    // The odd pixel of an even width goes up or left whatever the direction, so that opposed lines meet flush.
    const int reach = (level ? y : x) < 0 ? width / 2 : (width - 1) / 2;
    const int aside = static_cast<int>(std::lround((reach + 0.5) * lean));
    return Point{(x < 0 ? -1 : 1) * (level ? aside : reach), (y < 0 ? -1 : 1) * (level ? reach : aside)};
  };
  return {edge(left_x, left_y), edge(-left_x, -left_y)};
}

using EdgeTable = std::array<std::array<LineEdges, kDirectionCount>, kMaxLineWidth + 1>;

EdgeTable MakeEdgeTable() {
  EdgeTable table{};
  for (int width = 2; width <= kMaxLineWidth; ++width) {
    for (int direction = 0; direction < kDirectionCount; ++direction) {
      table[width][direction] = ComputeEdges(width, direction);
    }
  }
  for (const FixedEdges& fixed : kFixedEdges) table[fixed.width][fixed.direction] = fixed.edges;
  return table;
}

struct CapTable {
  std::vector<Point> offsets;                            ///< Ring by ring.
  std::array<std::size_t, kCapRadius + 2> ring_start{};  ///< With one closing entry.
};

CapTable MakeCapTable() {
  CapTable table;
  for (int ring = 0; ring <= kCapRadius; ++ring) {
    const int inside = ring == 0 ? -1 : kRingLimits[ring - 1];
    for (int y = -ring; y <= ring; ++y) {
      for (int x = -ring; x <= ring; ++x) {
        const int squared = x * x + y * y;
        if (squared > inside && squared <= kRingLimits[ring]) table.offsets.push_back({x, y});
      }
    }
    table.ring_start[ring + 1] = table.offsets.size();
  }
  return table;
}

}  // namespace

std::optional<ClippedSegment> ClipSegment(Point start, Point end, const ClipBox& box) {
  if (box.right < box.left || box.bottom < box.top) return std::nullopt;
  ClippedSegment segment{start, end};
  if (!ClipAxis(segment, &Point::x, &Point::y, box.left, box.right)) return std::nullopt;
  if (!ClipAxis(segment, &Point::y, &Point::x, box.top, box.bottom)) return std::nullopt;
  return segment;
}

int DirectionIndex(int dx, int dy) {
  // Turn the vector back into the first quadrant, where x > 0 and y >= 0.
  int quadrant_start = 0;
  while ((dx <= 0 || dy < 0) && quadrant_start < kDirectionCount) {
    dx = std::exchange(dy, -dx);
    quadrant_start += kQuarterTurn;
  }
  const auto [minor, major] = std::minmax(dx, dy);
  int steps = kEighthTurn;
  if (minor != 0) {
    const int ratio = major * kRatioScale / minor;
    steps = static_cast<int>(std::lower_bound(kStepRatios.begin(), kStepRatios.end(), ratio) - kStepRatios.begin());
  }
  return (quadrant_start + kEighthTurn + (dy < dx ? -steps : steps)) % kDirectionCount;
}

LineEdges EdgesOfLine(int width, int direction) {
  static const EdgeTable table = MakeEdgeTable();
  return table[width][direction];
}

std::span<const Point> CapRings(int inner_half, int outer_half) {
  static const CapTable table = MakeCapTable();
  const std::size_t first = table.ring_start[std::min(inner_half, kCapRadius + 1)];
  const std::size_t end = table.ring_start[std::min(outer_half, kCapRadius) + 1];
  return std::span(table.offsets).subspan(first, end - first);
}

}  // namespace wendomarix
