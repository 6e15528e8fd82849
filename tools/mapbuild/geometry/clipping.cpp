/*
 * Cuts lines and areas at vertical and horizontal borders, either to fit a box or to split them
 * into tiles. Both entry points go through `Cut`, which handles one border and one side at a time:
 * it passes untouched lines on, breaks the others into stretches and, for areas, joins the
 * stretches into closed rings again. Areas rely on each ring repeating its first dot at the end.
 */
#include "mapbuild/geometry/clipping.h"

#include <algorithm>
#include <numeric>

#include "mapbuild/geometry/polygon.h"

namespace wendomarix::mapbuild {
namespace {

enum class Keep { kBelow, kAbove };

/// One side of a vertical or horizontal cut.
struct HalfPlane {
  int DotPoint::*axis;
  int cut;
  Keep keep;

  // A dot on the cut counts as above, so every dot belongs to exactly one side: with a cut at 100,
  // 99 is below and 100 above.
  bool Contains(DotPoint dot) const { return (dot.*axis < cut) == (keep == Keep::kBelow); }
  int Along(DotPoint dot) const { return axis == &DotPoint::x ? dot.y : dot.x; }
  // The two dots must lie on different sides, or the divisor could be 0. From 90 to 130 with a cut
  // at 100, the share is 10 / 40, a quarter of the way.
  DotPoint Crossing(DotPoint a, DotPoint b) const {
    return Between(a, b, static_cast<double>(cut - a.*axis) / (b.*axis - a.*axis));
  }
};

/// The stretches of a line that lie in the half-plane, with their ends on the cut.
std::vector<Polyline> Stretches(const Polyline& line, const HalfPlane& half) {
  std::vector<Polyline> stretches;
  bool was_inside = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool inside = half.Contains(line[i]);
    // The new stretch has to exist before the crossing is added, as an entry's crossing is its
    // first dot. On the way out, the crossing ends the current stretch.
    if (inside && !was_inside) stretches.emplace_back();
    if (i > 0 && inside != was_inside) Extend(stretches.back(), half.Crossing(line[i - 1], line[i]));
    if (inside) Extend(stretches.back(), line[i]);
    was_inside = inside;
  }
  return stretches;
}

/// Along the cut, an outline leaves and enters by turns: the n-th exit leads on to the n-th entry.
Polygon CloseAlongCut(const std::vector<Polyline>& stretches, const HalfPlane& half) {
  std::vector<size_t> entries(stretches.size());
  std::iota(entries.begin(), entries.end(), 0);
  std::vector<size_t> exits = entries, successors = entries;
  std::ranges::stable_sort(entries, {}, [&](size_t i) { return half.Along(stretches[i].front()); });
  std::ranges::stable_sort(exits, {}, [&](size_t i) { return half.Along(stretches[i].back()); });
  // If A enters at 10 and leaves at 40, and B enters at 30 and leaves at 20, A leads to B and B to
  // A: one ring. If A leaves at 20 and B at 40, each closes on itself.
  for (size_t n = 0; n < exits.size(); ++n) successors[exits[n]] = entries[n];

  Polygon rings;
  std::vector<bool> used(stretches.size());
  for (size_t first = 0; first < stretches.size(); ++first) {
    Polyline ring;
    for (size_t i = first; !used[i]; i = successors[i]) {
      used[i] = true;
      for (const DotPoint dot : stretches[i]) Extend(ring, dot);
    }
    if (ring.empty()) continue;
    Extend(ring, ring.front());
    if (SignedArea(ring) != 0) rings.push_back(std::move(ring));
  }
  return rings;
}

std::vector<Polyline> Cut(const std::vector<Polyline>& lines, Figure figure, const HalfPlane& half) {
  std::vector<Polyline> kept, open;
  for (Polyline line : lines) {
    const auto outside = std::ranges::find_if(line, [&](DotPoint dot) { return !half.Contains(dot); });
    if (outside == line.end()) {
      kept.push_back(std::move(line));
      continue;
    }
    if (figure == Figure::kArea) {
      // A ring that starts outside has no stretch that wraps round its end.
      std::rotate(line.begin(), outside, line.end() - 1);
      // The closing dot took no part in the rotation: A B C D A with C outside becomes C D A B and
      // then C.
      line.back() = line.front();
    }
    for (Polyline& stretch : Stretches(line, half)) open.push_back(std::move(stretch));
  }
  // Waits for the stretches of all rings, since a hole that meets the cut must join with the
  // outline around it.
  if (figure == Figure::kArea) open = CloseAlongCut(open, half);
  for (Polyline& line : open) {
    if (line.size() > 1) kept.push_back(std::move(line));
  }
  return kept;
}

/// The tile border in the middle of a range, or 0 when none runs through it.
int MiddleBorder(int min, int max, int tile_size) {
  // `max - 1` keeps a piece that ends on a border in the tile before it; otherwise it would be cut
  // there forever. With tiles of 256, 0 to 1024 gives 512, and 300 to 512 gives 0.
  const int first = min / tile_size, last = (max - 1) / tile_size;
  return first >= last ? 0 : (first + last + 1) / 2 * tile_size;
}

}  // namespace

std::vector<Polyline> Clipped(std::vector<Polyline> lines, Figure figure, const DotBox& box) {
  const DotBox own = BoxOf(lines);
  if (own.min_x < box.min_x) lines = Cut(lines, figure, {&DotPoint::x, box.min_x, Keep::kAbove});
  if (own.max_x > box.max_x) lines = Cut(lines, figure, {&DotPoint::x, box.max_x, Keep::kBelow});
  if (own.min_y < box.min_y) lines = Cut(lines, figure, {&DotPoint::y, box.min_y, Keep::kAbove});
  if (own.max_y > box.max_y) lines = Cut(lines, figure, {&DotPoint::y, box.max_y, Keep::kBelow});
  return lines;
}

std::vector<std::vector<Polyline>> Tiled(std::vector<Polyline> lines, Figure figure, int tile_size) {
  std::vector<std::vector<Polyline>> tiles, pending;
  pending.push_back(std::move(lines));
  while (!pending.empty()) {
    std::vector<Polyline> piece = std::move(pending.back());
    pending.pop_back();
    if (piece.empty()) continue;
    const DotBox box = BoxOf(piece);
    const int x = MiddleBorder(box.min_x, box.max_x, tile_size), y = MiddleBorder(box.min_y, box.max_y, tile_size);
    if (x == 0 && y == 0) {
      tiles.push_back(std::move(piece));
      continue;
    }
    // The lower half is pushed last and so taken up first.
    for (const Keep keep : {Keep::kAbove, Keep::kBelow}) {
      pending.push_back(
          Cut(piece, figure, x != 0 ? HalfPlane{&DotPoint::x, x, keep} : HalfPlane{&DotPoint::y, y, keep}));
    }
  }
  return tiles;
}

}  // namespace wendomarix::mapbuild
