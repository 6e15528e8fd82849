/*
 * Turns address tags into numbered houses and finds the link that each belongs to. Houses come
 * from two passes: the spots with a number of their own first, then the numbers that interpolation
 * ways imply between their numbered nodes. Independently of that, the names of a network's roads
 * get ids, and the link index is grouped by these ids, so that a house is compared with the links
 * of its street. Number 0 means "no usable number" throughout, and street id 0 "no such street".
 * The houses hold views of the source's tags, so the source must outlive them.
 */
#include "mapbuild/content/houses.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

namespace wendomarix::mapbuild {
namespace {

constexpr int kMaxHouseNumber = (1 << 24) - 1;
/// How far a house may stand from its street.
constexpr int kHouseReachMetres = 400;
/// A path loses against a road of the same name that is up to this much further away.
constexpr double kPathPenaltyMetres = 100;
/// More houses than this between two numbered nodes of an interpolation way are taken for a mistyped number, and an
/// interpolation way adds no more than this in all.
constexpr int kMaxInterpolatedHouses = 1000;

constexpr std::string_view kNumbered = "addr:housenumber=*";
constexpr std::string_view kInterpolation = "addr:interpolation=*";

/// One for each number of "12;14" or "12, 14".
void AddNumbered(std::vector<SourceHouse>& houses, const Tags& tags, DotPoint position) {
  // The template for every number of the tag: copies of it differ in `number` alone.
  const SourceHouse house{.position = position,
                          .street = tags.Get("addr:street"),
                          .city = tags.Get("addr:city"),
                          .zip = tags.Get("addr:postcode")};
  std::string_view numbers = tags.Get("addr:housenumber");
  bool has_any = false;
  while (!numbers.empty()) {
    const std::string_view text = TakeUntil(numbers, numbers.find(';') != std::string_view::npos ? ';' : ',');
    // The space must go, because `std::from_chars` skips none: "12, 14" splits into "12" and "
    // 14", and the second would read as 0.
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) continue;
    if (const int number = LeadingHouseNumber(text.substr(start))) {
      houses.emplace_back(house).number = number;
      has_any = true;
    }
  }
  // A house without a readable number is kept once with number 0, so its position, street and
  // postcode still reach the caller.
  if (!has_any) houses.push_back(house);
}

/// The step between the numbers of an interpolation way, and the parity that they must have (-1 for any).
struct Interpolation {
  int step = 0;
  int parity = -1;
};

// "odd" gives step 2 and parity 1, while "4" gives step 4 and any parity. Other words, "2x" and
// "0" give nothing; a step of 0 would be a divisor in `AddBetween`.
std::optional<Interpolation> InterpolationOf(std::string_view kind) {
  if (kind == "all") return Interpolation{1};
  if (kind == "even") return Interpolation{2, 0};
  if (kind == "odd") return Interpolation{2, 1};
  int step = 0;
  const auto [end, error] = std::from_chars(kind.data(), kind.data() + kind.size(), step);
  if (error != std::errc() || end != kind.data() + kind.size() || step < 1) return std::nullopt;
  return Interpolation{step};
}

/// The numbers between two numbered nodes of an interpolation way, spread evenly along the line between them.
/// `budget` is what the way may still add.
void AddBetween(std::vector<SourceHouse>& houses, std::span<const DotPoint> line, const SourceHouse& from, int to,
                Interpolation interpolation, int& budget) {
  const int gap = std::abs(to - from.number);
  // Counts the numbers strictly between the ends. From 10 to 16 in steps of 2, 6 / 2 - 1 = 2
  // remain, 12 and 14; in steps of 4, 6 / 4 = 1 remains, 14, and nothing is subtracted because 16
  // is not reached.
  const int count = gap / interpolation.step - (gap % interpolation.step == 0 ? 1 : 0);
  const bool has_parity = from.number % 2 == interpolation.parity && to % 2 == interpolation.parity;
  // Equal ends must leave here, as `gap` is a divisor below. A stretch that exceeds the budget is
  // skipped whole and costs nothing, so later stretches of the way may still fit.
  if (gap == 0 || count > budget || (interpolation.parity >= 0 && !has_parity)) return;
  budget -= count;
  const double length = Length(line);
  const int direction = to > from.number ? 1 : -1;
  size_t segment = 1;
  double passed = 0;
  for (int i = 1; i <= count; ++i) {
    const int offset = i * interpolation.step;
    // The share follows the numbers: on a line of 90 metres from 10 to 16, house 12 stands at 90 *
    // 2 / 6 = 30 metres and 14 at 60.
    const double along = length * offset / gap;
    // `along` only grows, so the walk resumes where the previous house left it. It stops at the
    // last segment even if rounding puts `along` beyond the end.
    while (segment + 1 < line.size() && passed + Distance(line[segment - 1], line[segment]) < along) {
      passed += Distance(line[segment - 1], line[segment]);
      ++segment;
    }
    const double step = Distance(line[segment - 1], line[segment]);
    SourceHouse& house = houses.emplace_back(from);
    house.number = from.number + direction * offset;
    // Two nodes on the same spot make a segment of length 0, which must not be divided by.
    house.position = Between(line[segment - 1], line[segment], step > 0 ? std::min(1.0, (along - passed) / step) : 0);
  }
}

void AddInterpolated(std::vector<SourceHouse>& houses, const ProjectedSource& source) {
  const SourceData& data = source.Data();
  std::unordered_map<int, const Tags*> numbered;
  for (const SourceData::Way& way : data.ways) {
    if (!way.tags.Matches(kInterpolation)) continue;
    // Every node of these ways gets an entry, null until its tags are found, so `numbered.at`
    // below cannot throw.
    for (const int node : way.nodes) numbered.emplace(node, nullptr);
  }
  if (numbered.empty()) return;
  for (const auto& [node, tags] : data.tagged_nodes) {
    if (const auto found = numbered.find(node); found != numbered.end() && tags.Matches(kNumbered)) {
      found->second = &tags;
    }
  }
  for (const SourceData::Way& way : data.ways) {
    if (!way.tags.Matches(kInterpolation)) continue;
    const std::optional<Interpolation> interpolation = InterpolationOf(way.tags.Get("addr:interpolation"));
    if (!interpolation) continue;
    std::optional<SourceHouse> previous;
    Polyline line;
    int budget = kMaxInterpolatedHouses;
    for (const int node : way.nodes) {
      line.push_back(source.Dots()[node]);
      const Tags* tags = numbered.at(node);
      const int number = tags ? LeadingHouseNumber(tags->Get("addr:housenumber")) : 0;
      // A node without a usable number only bends the line, which grows until the next numbered
      // node.
      if (number == 0) continue;
      if (previous) AddBetween(houses, line, *previous, number, *interpolation, budget);
      // The way's own address tag wins over the node's. `previous` only starts the next stretch:
      // the numbered nodes themselves are not added here.
      const auto either = [&](std::string_view key) {
        const std::string_view own = way.tags.Get(key);
        return own.empty() ? tags->Get(key) : own;
      };
      previous = SourceHouse{line.back(), number, either("addr:street"), either("addr:city"), either("addr:postcode")};
      // The next stretch starts at the node that ended this one.
      line = {line.back()};
    }
  }
}

}  // namespace

StreetIds::StreetIds(const LinkNetwork& network) {
  for (const Road& road : network.roads) {
    // A name that is already there keeps its id and the size stays the same, so ids run from 1
    // without gaps.
    if (!road.name.empty() && !road.is_named_by_number) ids_.emplace(road.name, static_cast<int>(ids_.size()) + 1);
  }
}

HousePlacer::HousePlacer(const LinkNetwork& network, const StreetIds& streets)
    : network_(network), streets_(streets), links_(kHouseReachMetres) {
  for (int link = 0; link < network.LinkCount(); ++link) {
    if (const int street = streets.IdOf(network.RoadOf(link).name)) {
      links_.Add(link, BoxOf(network.links[link].points), street);
    }
  }
}

std::optional<int> HousePlacer::LinkOf(const SourceHouse& house) const {
  const auto distance_to = [&](int index) {
    const Link& link = network_.links[index];
    // A path 20 metres away counts as 120: it loses to a road at 110 metres but wins over one at
    // 130.
    return NearestApproach(link.points, house.position).distance + (link.is_routable ? 0 : kPathPenaltyMetres);
  };
  return links_.Nearest(house.position, distance_to, streets_.IdOf(house.street));
}

int LeadingHouseNumber(std::string_view text) {
  int number = 0;
  // `number` stays 0 when the text starts with no digit or the value overflows an int; "-5" is
  // read as -5 and refused below.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number > 0 && number <= kMaxHouseNumber ? number : 0;
}

std::vector<SourceHouse> CollectHouses(const ProjectedSource& source) {
  std::vector<SourceHouse> houses;
  source.ForEachSpot([](const Tags& tags) { return tags.Matches(kNumbered); },
                     [&](const Tags& tags, DotPoint position) { AddNumbered(houses, tags, position); });
  AddInterpolated(houses, source);
  return houses;
}

}  // namespace wendomarix::mapbuild
