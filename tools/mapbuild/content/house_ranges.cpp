#include "mapbuild/content/house_ranges.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace wendomarix::mapbuild {
namespace {

/// A number is a stray when the gap to it is above this, and so many times the span of the others on its side.
constexpr int kStrayGap = 100;
constexpr int kStrayFactor = 4;
/// How many numbers, in steps of the side, a range may reach beyond its houses to place them where they stand.
constexpr int kMinReachSteps = 10;
/// The lowest numbers tried for a range. More only refine a fit that is already within a few metres.
constexpr int kTriedStarts = 33;
constexpr int kMaxHouseNumber = (1 << 24) - 1;

/// Drops a lowest or highest number that lies far from the rest.
std::span<const NumberAlong> WithoutStrays(std::span<const NumberAlong> houses) {
  const auto is_stray = [](int gap, int others_span) { return gap > kStrayGap && gap > kStrayFactor * others_span; };
  while (houses.size() > 2) {
    const int lowest = houses.front().number, second = houses[1].number;
    const int highest = houses.back().number, last_but_one = houses[houses.size() - 2].number;
    if (is_stray(highest - last_but_one, last_but_one - lowest)) {
      houses = houses.first(houses.size() - 1);
    } else if (is_stray(second - lowest, highest - second)) {
      houses = houses.subspan(1);
    } else {
      break;
    }
  }
  return houses;
}

bool HasOneParity(std::span<const NumberAlong> houses) {
  return std::ranges::all_of(houses,
                             [&](const NumberAlong& house) { return house.number % 2 == houses.front().number % 2; });
}

/// Whether the numbers grow along the link.
bool Ascends(std::span<const NumberAlong> houses) {
  double mean_number = 0, mean_share = 0;
  for (const NumberAlong& house : houses) mean_number += house.number, mean_share += house.share;
  mean_number /= houses.size(), mean_share /= houses.size();
  double covariance = 0;
  for (const NumberAlong& house : houses) covariance += (house.number - mean_number) * (house.share - mean_share);
  return covariance >= 0;
}

/// Where the program places a number of an ascending range, as a share of the link.
double ShareOf(int number, int low, int high) { return (number - low + 1.0) / (high - low + 2.0); }

/// The lowest and highest numbers that a side may claim: those short of the street's next houses.
struct Reach {
  int low = 1;
  int high = INT_MAX;
};

/// The numbers of each street, of each parity, for the reach of its sides.
class StreetNumbers {
 public:
  explicit StreetNumbers(std::span<const SideHouses> sides) {
    for (const SideHouses& side : sides) {
      for (const int street : side.streets) {
        for (const NumberAlong& house : side.houses) numbers_[{street, house.number % 2}].push_back(house.number);
      }
    }
    for (auto& [key, numbers] : numbers_) {
      std::ranges::sort(numbers);
      numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
  }

  /// A side of one parity may reach up to the street's next houses of that parity, any other up to the next house.
  Reach ReachOf(std::span<const int> streets, int lowest, int highest, bool has_one_parity) const {
    Reach reach;
    const int step = has_one_parity ? 2 : 1;
    for (const int street : streets) {
      for (const int parity : {0, 1}) {
        const auto found = numbers_.find({street, parity});
        if ((has_one_parity && parity != lowest % 2) || found == numbers_.end()) continue;
        const std::vector<int>& numbers = found->second;
        const auto below = std::ranges::lower_bound(numbers, lowest);
        if (below != numbers.begin()) reach.low = std::max(reach.low, *std::prev(below) + step);
        const auto above = std::ranges::upper_bound(numbers, highest);
        if (above != numbers.end()) reach.high = std::min(reach.high, *above - step);
      }
    }
    return reach;
  }

 private:
  std::map<std::pair<int, int>, std::vector<int>> numbers_;
};

/// The ascending range within the reach whose places lie nearest to the houses, by the sum of squares.
std::pair<int, int> FitAscending(std::span<const NumberAlong> houses, Reach reach, int step) {
  const int lowest = houses.front().number, highest = houses.back().number;
  const int room = std::max(highest - lowest, kMinReachSteps * step);
  const auto with_parity = [step](int number, int like) { return number - (step == 2 ? (number - like) % 2 : 0); };
  const int first_low = std::max(with_parity(std::max(reach.low, lowest - room), lowest), 1);
  const int last_high = std::min({reach.high, highest + room, kMaxHouseNumber});
  const auto error_of = [&](int low, int high) {
    double error = 0;
    for (const NumberAlong& house : houses) error += std::pow(house.share - ShareOf(house.number, low, high), 2);
    return error;
  };
  std::pair<int, int> best{lowest, highest};
  double least = error_of(lowest, highest);
  const int starts = (lowest - first_low) / step;
  for (int tried = 0; tried <= std::min(starts, kTriedStarts - 1); ++tried) {
    const int low = lowest - (starts <= kTriedStarts - 1 ? tried : tried * starts / (kTriedStarts - 1)) * step;
    // With the start fixed, the share of each number is (number - low + 1) / width: the best width is closed-form.
    double sum_shares = 0, sum_squares = 0;
    for (const NumberAlong& house : houses) {
      sum_shares += house.share * (house.number - low + 1);
      sum_squares += std::pow(house.number - low + 1, 2);
    }
    const double width = sum_shares > 0 ? sum_squares / sum_shares : INFINITY;
    const double ideal_high = std::clamp(low + width - 2, static_cast<double>(highest), static_cast<double>(last_high));
    for (const double rounded : {std::floor(ideal_high), std::ceil(ideal_high)}) {
      const int high =
          std::clamp(with_parity(static_cast<int>(rounded), highest), highest, std::max(highest, last_high));
      if (const double error = error_of(low, high); error < least) least = error, best = {low, high};
    }
  }
  return best;
}

/// Gives the reach of a side by its lowest and highest number and whether it has one parity.
using ReachOf = std::function<Reach(int, int, bool)>;

HouseRange FitRange(std::span<const NumberAlong> houses, const ReachOf& reach_of) {
  houses = WithoutStrays(houses);
  HouseRange range{.has_one_parity = HasOneParity(houses)};
  const int step = range.has_one_parity ? 2 : 1;
  const Reach reach = reach_of(houses.front().number, houses.back().number, range.has_one_parity);
  if (Ascends(houses)) {
    std::tie(range.from, range.to) = FitAscending(houses, reach, step);
    return range;
  }
  std::vector<NumberAlong> mirrored(houses.begin(), houses.end());
  for (NumberAlong& house : mirrored) house.share = 1 - house.share;
  std::tie(range.to, range.from) = FitAscending(mirrored, reach, step);
  return range;
}

/// A range as the interval of numbers that it holds of one parity.
struct Held {
  HouseRange* range;
  int low, high;
};

bool Holds(const HouseRange& range, int parity) {
  return range.from == range.to || !range.has_one_parity || range.from % 2 == parity;
}

/// Moves the low or the high end of a range. A range of one parity only ever takes numbers of its own parity.
void MoveEnd(HouseRange& range, bool is_high, int number) {
  const bool ascends = range.from <= range.to;
  (is_high == ascends ? range.to : range.from) = number;
}

/// The first number of `parity` from `number` on, upwards or downwards.
int OfParity(int number, int parity, int direction) { return number % 2 == parity ? number : number + direction; }

enum class OtherParity { kMayBeHeld, kHeldAlready };

void CloseGaps(std::vector<HouseRange*>& street, int parity, OtherParity other = OtherParity::kMayBeHeld) {
  std::vector<Held> held;
  int lowest = INT_MAX, highest = 0;
  for (HouseRange* range : street) {
    const int low = std::min(range->from, range->to), high = std::max(range->from, range->to);
    lowest = std::min(lowest, low), highest = std::max(highest, high);
    const bool is_single = range->from == range->to;
    if (is_single && range->from % 2 != parity && other == OtherParity::kMayBeHeld) continue;
    if (Holds(*range, parity)) held.push_back({range, low, high});
  }
  if (held.empty()) {
    // A street with houses of one parity only holds the others among them too.
    if (other == OtherParity::kHeldAlready) return;
    for (HouseRange* range : street) range->has_one_parity = false;
    return CloseGaps(street, parity, OtherParity::kHeldAlready);
  }
  std::ranges::sort(held, {}, &Held::low);
  const int first = OfParity(lowest, parity, 1), last = OfParity(highest, parity, -1);
  if (held.front().low > first) MoveEnd(*held.front().range, false, first);
  Held* reaching = &held.front();
  for (Held& next : std::span(held).subspan(1)) {
    const int missing_low = OfParity(reaching->high + 1, parity, 1), missing_high = OfParity(next.low - 1, parity, -1);
    if (missing_low <= missing_high) {
      const int middle = (reaching->high + next.low) / 2;
      if (OfParity(middle, parity, -1) >= missing_low) MoveEnd(*reaching->range, true, OfParity(middle, parity, -1));
      if (OfParity(middle + 1, parity, 1) <= missing_high) MoveEnd(*next.range, false, OfParity(middle + 1, parity, 1));
    }
    if (next.high > reaching->high) reaching = &next;
  }
  if (reaching->high < last) MoveEnd(*reaching->range, true, last);
}

}  // namespace

double PlacementError(std::span<const NumberAlong> houses, double length_metres) {
  if (houses.empty()) return 0;
  const HouseRange range = FitRange(houses, [](int, int, bool) { return Reach{}; });
  const int low = std::min(range.from, range.to), high = std::max(range.from, range.to);
  double error = 0;
  for (const NumberAlong& house : houses) {
    if (house.number < low || house.number > high) continue;
    const double share =
        range.from <= range.to ? ShareOf(house.number, low, high) : 1 - ShareOf(house.number, low, high);
    error += std::pow((house.share - share) * length_metres, 2);
  }
  return error;
}

std::vector<SideRanges> ChooseHouseRanges(std::span<const SideHouses> sides) {
  const StreetNumbers numbers(sides);
  std::vector<SideRanges> ranges;
  ranges.reserve(sides.size());
  for (const SideHouses& side : sides) {
    const HouseRange own = FitRange(side.houses, [&](int lowest, int highest, bool has_one_parity) {
      return numbers.ReachOf(side.streets, lowest, highest, has_one_parity);
    });
    ranges.push_back({own, own});
  }
  std::map<int, std::vector<HouseRange*>> streets;
  for (size_t i = 0; i < sides.size(); ++i) {
    for (const int street : sides[i].streets) streets[street].push_back(&ranges[i].widened);
  }
  // Widening a side for one street's list can widen the limits of another list that shows the side.
  const auto ends = [&] {
    std::vector<std::pair<int, int>> all;
    for (const SideRanges& side : ranges) all.emplace_back(side.widened.from, side.widened.to);
    return all;
  };
  for (std::vector<std::pair<int, int>> before; before != ends();) {
    before = ends();
    for (auto& [street, street_ranges] : streets) {
      for (const int parity : {0, 1}) CloseGaps(street_ranges, parity);
    }
  }
  for (SideRanges& side : ranges) {
    const HouseRange& own = side.own;
    if (std::tie(own.from, own.to, own.has_one_parity) ==
        std::tie(side.widened.from, side.widened.to, side.widened.has_one_parity)) {
      side.widened = {};
    }
  }
  return ranges;
}

}  // namespace wendomarix::mapbuild
