/*
 * Gives both sides of the links their city, zip and house number ranges. Houses are placed on
 * links first, and the values most frequent among a side's houses become the side's own. Gaps are
 * filled from the opposite side, then from houses of the same street, then from boundaries, places
 * or the default city. Ranges come last, as they are chosen per street within a city or zip and so
 * need the final areas. The steps share one list of houses and one result, and FindAddresses keeps
 * their order.
 */
#include "mapbuild/content/addresses.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>
#include <unordered_map>

#include "mapbuild/content/city_finder.h"
#include "mapbuild/content/houses.h"
#include "mapbuild/content/postcodes.h"
#include "mapbuild/geometry/nearby_index.h"
#include "mapbuild/runs.h"
#include "mapdb/address/tab_tables.h"

namespace wendomarix::mapbuild {
namespace {

/// How far along a street the city and zip of a house hold for links without any.
constexpr int kNeighbourReachMetres = 1500;

struct House {
  int link = 0;
  Approach approach;
  DotPoint position;
  int number = 0;  ///< 0 when it has none that a range can hold.
  std::string_view city;
  std::string_view zip;
};

// 0 is left and 1 is right, the order of the pair in `Addresses::link_sides`.
size_t SideIndex(const House& house) { return house.approach.side == Side::kLeft ? 0 : 1; }
std::pair<int, size_t> SideOf(const House& house) { return {house.link, SideIndex(house)}; }

// Empty texts do not vote, and a tie goes to the text that sorts first. Without any vote the
// result is empty, which marks a gap for Spread to fill.
std::string_view MostFrequent(std::span<const House> houses, std::string_view House::*field) {
  std::map<std::string_view, int> counts;
  for (const House& house : houses) {
    if (!(house.*field).empty()) ++counts[house.*field];
  }
  return counts.empty() ? ""
                        : std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

// The middle by count of points, not by length: of four points it lies halfway between the second
// and third, of five it is the third. The link must have at least one point.
DotPoint MiddleOf(const Link& link) {
  return Between(link.points[(link.points.size() - 1) / 2], link.points[link.points.size() / 2], 0.5);
}

/// Numbers a street in one city or zip, as the lists show it. Names that differ only in letter case are one.
class StreetsInAreas {
 public:
  /// Nothing for a side without that city or zip, which no list shows.
  std::optional<int> IdOf(int street, AreaKind kind, std::string_view area) {
    if (area.empty()) return std::nullopt;
    std::string name(area);
    // std::tolower is undefined for negative values, which the bytes of UTF-8 names can be as
    // plain char, hence the unsigned parameter.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A known key keeps its number and a new one gets the next, from 1 up. The kind is part of the
    // key, so a city and a zip with the same text stay apart.
    return ids_.try_emplace({street, kind, std::move(name)}, static_cast<int>(ids_.size()) + 1).first->second;
  }

 private:
  std::map<std::tuple<int, AreaKind, std::string>, int> ids_;
};

class AddressFinder {
 public:
  explicit AddressFinder(const LinkNetwork& network) : network_(network), streets_(network) {
    result_.link_sides.resize(network.links.size());
  }

  void PlaceHouses(const ProjectedSource& source, const CityFinder& cities) {
    const HousePlacer placer(network_, streets_);
    for (const SourceHouse& house : CollectHouses(source)) {
      const std::optional<int> link = placer.LinkOf(house);
      // A house on a link but without a usable number counts as left out, yet it is stored below,
      // since its city and zip still help to describe the side.
      ++(link && house.number != 0 ? result_.placed_houses : result_.left_out_houses);
      if (!link) continue;
      houses_.push_back({*link, NearestApproach(network_.links[*link].points, house.position), house.position,
                         house.number, cities.Spelling(house.city), house.zip});
    }
  }

  void DescribeSides() {
    // Brings the houses of a side together, as the walks by side here and in NumberSides need,
    // with rising numbers within each. NumberSides does not sort again, so this must run first.
    std::ranges::stable_sort(houses_, {}, [&](const House& house) { return std::pair(SideOf(house), house.number); });
    for (const auto houses : Runs(std::span(houses_), SideOf)) {
      result_.link_sides[houses.front().link][SideIndex(houses.front())] = {MostFrequent(houses, &House::city),
                                                                            MostFrequent(houses, &House::zip)};
    }
  }

  /// Once the sides have their cities and zips. A street's list in a city or a zip shows each link that has the city
  /// or zip on either side, and the program looks for a house among them.
  void NumberSides() {
    std::vector<SideHouses> numbered;
    // Runs parallel to `numbered`: the ranges chosen for entry i are written through pointer i.
    // The pointers stay valid because `link_sides` got its full size in the constructor.
    std::vector<RoadSide*> numbered_sides;
    StreetsInAreas streets;
    for (const auto houses : Runs(std::span(houses_), SideOf)) {
      const int link = houses.front().link;
      const auto& [left, right] = result_.link_sides[link];
      const double length = Length(network_.links[link].points);
      SideHouses& along = numbered.emplace_back();
      for (const auto& [kind, area] : {std::pair{AreaKind::kCity, left.city},
                                       {AreaKind::kCity, right.city},
                                       {AreaKind::kZip, left.zip},
                                       {AreaKind::kZip, right.zip}}) {
        if (const std::optional<int> street = streets.IdOf(StreetOf(link), kind, area))
          along.streets.push_back(*street);
      }
      // Sides that share an area add the same street twice. With one city and one zip on both
      // sides, four entries become two. std::unique drops only neighbours, so the sort comes
      // first.
      std::ranges::sort(along.streets);
      along.streets.erase(std::unique(along.streets.begin(), along.streets.end()), along.streets.end());
      for (const House& house : houses) {
        // The place along the link as a share of its length: 30 of 120 gives 0.25. A link without
        // length gives 0 instead of a division by zero.
        if (house.number != 0) along.houses.push_back({house.number, length > 0 ? house.approach.along / length : 0});
      }
      if (along.houses.empty()) {
        // A side whose houses all lack a number gets no ranges. Its entry must go, or the two
        // lists would no longer match.
        numbered.pop_back();
      } else {
        numbered_sides.push_back(&result_.link_sides[link][SideIndex(houses.front())]);
      }
    }
    const std::vector<SideRanges> ranges = ChooseHouseRanges(numbered);
    for (size_t i = 0; i < ranges.size(); ++i) {
      numbered_sides[i]->houses = ranges[i].own;
      numbered_sides[i]->widened_houses = ranges[i].widened;
    }
  }

  /// A side without a city, or a zip, takes that of the other side, else that of the street's nearest house.
  void Spread(std::string_view House::*from, std::string_view RoadSide::*to) {
    NearbyIndex houses(kNeighbourReachMetres);
    for (int i = 0; i < std::ssize(houses_); ++i) {
      // Only houses that have the value enter, each under its street, so the search below passes
      // over nearer houses that could not help.
      if (!(houses_[i].*from).empty()) houses.Add(i, houses_[i].position, StreetOf(houses_[i].link));
    }
    for (int link = 0; link < network_.LinkCount(); ++link) {
      auto& [left, right] = result_.link_sides[link];
      if ((left.*to).empty()) left.*to = right.*to;
      if ((left.*to).empty()) {
        const DotPoint middle = MiddleOf(network_.links[link]);
        // Measured from the link's middle to the house itself, not along the road.
        const auto distance_to = [&](int house) { return Distance(middle, houses_[house].position); };
        if (const auto house = houses.Nearest(middle, distance_to, StreetOf(link))) left.*to = houses_[*house].*from;
      }
      // From here both sides have the value or both lack it. FillCities and FillZips rely on that
      // when they test the left side alone.
      if ((right.*to).empty()) right.*to = left.*to;
    }
  }

  void FillCities(const CityFinder& cities, std::string_view default_city) {
    for (int link = 0; link < network_.LinkCount(); ++link) {
      auto& [left, right] = result_.link_sides[link];
      if (!left.city.empty() || StreetOf(link) == 0) continue;
      left.city = right.city = cities.CityAt(MiddleOf(network_.links[link])).value_or(default_city);
    }
  }

  void FillZips(const PostcodeFinder& postcodes) {
    for (int link = 0; link < network_.LinkCount(); ++link) {
      auto& [left, right] = result_.link_sides[link];
      if (!left.zip.empty() || StreetOf(link) == 0) continue;
      const Link& points = network_.links[link];
      // A zip has no default as a city has, so it may stay empty, and IdOf then gives the side no
      // street for it.
      left.zip = right.zip = postcodes.PostcodeAt(MiddleOf(points), network_.RoadOf(link).name).value_or("");
    }
  }

  // Moves the result out, so it must be the last call.
  Addresses Take() { return std::move(result_); }

 private:
  int StreetOf(int link) const { return streets_.IdOf(network_.RoadOf(link).name); }

  const LinkNetwork& network_;
  StreetIds streets_;
  std::vector<House> houses_;
  Addresses result_;
};

}  // namespace

Addresses FindAddresses(const ProjectedSource& source, const LinkNetwork& network, const Scenery& scenery,
                        std::string_view default_city) {
  const std::vector<AddressPoint> address_points = FindAddressPoints(source);
  const Boundaries boundaries(source, address_points);
  const CityFinder cities(boundaries, address_points, scenery, network);
  AddressFinder finder(network);
  finder.PlaceHouses(source, cities);
  finder.DescribeSides();
  // Comes before the fills, which skip links that already have a value, so addresses outrank
  // boundaries and places.
  finder.Spread(&House::city, &RoadSide::city);
  finder.Spread(&House::zip, &RoadSide::zip);
  // The title may spell a city of the addresses in its own way.
  const std::string_view title_city = cities.Spelling(default_city);
  finder.FillCities(cities, title_city.empty() ? default_city : title_city);
  finder.FillZips(PostcodeFinder(source, boundaries, address_points));
  finder.NumberSides();
  return finder.Take();
}

}  // namespace wendomarix::mapbuild
