#include "mapbuild/content/house_cuts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mapbuild/content/house_ranges.h"
#include "mapbuild/content/houses.h"

namespace wendomarix::mapbuild {
namespace {

/// A link is cut only where its ranges place its houses further than this from where they stand, as a root mean
/// square along the link.
constexpr double kMinErrorMetres = 15;
/// A cut must take away this share of the squared error of the ranges.
constexpr double kMinGain = 0.7;
/// Each part keeps at least this length and this many houses.
constexpr double kMinPartMetres = 25;
constexpr size_t kMinPartHouses = 2;
/// The cuts tried in each part, and how often a part may be cut again.
constexpr size_t kTriedCuts = 24;
constexpr int kMaxDepth = 2;

struct HouseAlong {
  size_t side = 0;
  int number = 0;
  double along = 0;  ///< Metres from the link's first point.
};

/// The squared error of the ranges of both sides of the part of a link from `start` to `end` metres, which holds
/// `houses`.
double ErrorOf(std::span<const HouseAlong> houses, double start, double end) {
  std::array<std::vector<NumberAlong>, 2> sides;
  for (const HouseAlong& house : houses) {
    sides[house.side].push_back({house.number, std::clamp((house.along - start) / (end - start), 0.0, 1.0)});
  }
  double error = 0;
  for (std::vector<NumberAlong>& side : sides) {
    std::ranges::stable_sort(side, {}, &NumberAlong::number);
    error += PlacementError(side, end - start);
  }
  return error;
}

/// Adds the cuts that the part from `start` to `end` metres calls for. `houses` are those of the part, sorted by their
/// place.
void FindCuts(std::span<const HouseAlong> houses, double start, double end, int depth, std::vector<double>& cuts) {
  const double error = ErrorOf(houses, start, end);
  const double enough = houses.size() * kMinErrorMetres * kMinErrorMetres;
  if (depth > kMaxDepth || houses.size() < 2 * kMinPartHouses || error < enough) return;
  std::vector<size_t> tried;  ///< The first house after each cut.
  for (size_t i = kMinPartHouses; i + kMinPartHouses <= houses.size(); ++i) {
    const double cut = (houses[i - 1].along + houses[i].along) / 2;
    if (cut - start >= kMinPartMetres && end - cut >= kMinPartMetres && houses[i].along > houses[i - 1].along) {
      tried.push_back(i);
    }
  }
  if (tried.size() > kTriedCuts) {
    std::vector<size_t> spread;
    for (size_t i = 0; i < kTriedCuts; ++i) spread.push_back(tried[i * tried.size() / kTriedCuts]);
    tried = std::move(spread);
  }
  std::optional<size_t> best;
  double least = error * (1 - kMinGain);
  for (const size_t i : tried) {
    const double cut = (houses[i - 1].along + houses[i].along) / 2;
    if (const double parts = ErrorOf(houses.first(i), start, cut) + ErrorOf(houses.subspan(i), cut, end);
        parts < least) {
      least = parts, best = i;
    }
  }
  if (!best) return;
  const double cut = (houses[*best - 1].along + houses[*best].along) / 2;
  cuts.push_back(cut);
  FindCuts(houses.first(*best), start, cut, depth + 1, cuts);
  FindCuts(houses.subspan(*best), cut, end, depth + 1, cuts);
}

}  // namespace

int CutLinksForHouses(LinkNetwork& network, const ProjectedSource& source) {
  const StreetIds streets(network);
  const HousePlacer placer(network, streets);
  std::vector<std::vector<HouseAlong>> by_link(network.links.size());
  for (const SourceHouse& house : CollectHouses(source)) {
    if (house.number == 0) continue;
    const std::optional<int> link = placer.LinkOf(house);
    if (!link) continue;
    const Approach approach = NearestApproach(network.links[*link].points, house.position);
    by_link[*link].push_back({approach.side == Side::kLeft ? size_t{0} : 1, house.number, approach.along});
  }
  int count = 0;
  for (int link = 0; link < std::ssize(by_link); ++link) {
    std::vector<HouseAlong>& houses = by_link[link];
    if (houses.size() < 2 * kMinPartHouses || network.links[link].is_ring) continue;
    std::ranges::stable_sort(houses, {}, &HouseAlong::along);
    std::vector<double> cuts;
    FindCuts(houses, 0, Length(network.links[link].points), 0, cuts);
    // The first part keeps the link's index, so cutting from the end leaves the places of the other cuts as they are.
    std::ranges::sort(cuts, std::greater());
    for (const double cut : cuts) count += network.SplitAt(link, cut, kCutToleranceMetres) ? 1 : 0;
  }
  return count;
}

}  // namespace wendomarix::mapbuild
