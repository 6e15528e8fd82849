#include "mapbuild/files/street_streams.h"

#include <algorithm>
#include <climits>
#include <map>

#include "mapbuild/files/encoding.h"
#include "mapdb/format/tab_format.h"

namespace wendomarix::mapbuild {
namespace {

using namespace tab_format;
using Sides = std::array<RoadSide, 2>;

/// Range type t has the flags of t / 4 on the left and those of t % 4 on the right.
constexpr std::array<std::uint8_t, 4> kSideFlags = {0, house::kStepOne, house::kStepTwo, house::kSingle};
constexpr std::uint32_t kMaxAreaNumber = kMax24Bits & ~element::kWideAreaSwitch;

std::vector<std::string_view> SideTexts(const Addresses& addresses, std::string_view RoadSide::*field) {
  std::vector<std::string_view> texts;
  for (const auto& [left, right] : addresses.link_sides) texts.insert(texts.end(), {left.*field, right.*field});
  return texts;
}

std::vector<std::string_view> StreetNames(const LinkNetwork& network) {
  std::vector<std::string_view> names;
  for (const Link& link : network.links)
    names.insert(names.end(), {network.RoadOf(link).name, network.RoadOf(link).number});
  return names;
}

std::uint8_t FlagsOf(const HouseRange& range) {
  if (range.from == 0) return 0;
  if (range.from == range.to) return house::kSingle;
  return range.has_one_parity ? house::kStepTwo : house::kStepOne;
}

/// Appends the numbers of one side and gives their length code.
int AppendRange(ByteWriter& out, const HouseRange& range) {
  if (range.from == 0) return 0;
  if (range.from == range.to) {
    int size = 0;
    for (int rest = range.from; rest != 0; rest >>= CHAR_BIT, ++size) out.U8(rest & UINT8_MAX);
    return size;
  }
  if (std::max(range.from, range.to) <= UINT16_MAX) {
    out.U16(range.to).U16(range.from);
    return house::kTwoWordsCode;
  }
  out.U24(range.from).U24(range.to);
  return house::kTwoTriplesCode;
}

void AppendHouseBlock(ByteWriter& out, const HouseRange& left, const HouseRange& right) {
  const auto kind = [](const HouseRange& range) {
    return std::ranges::find(kSideFlags, FlagsOf(range)) - kSideFlags.begin();
  };
  ByteWriter numbers;
  const int left_code = AppendRange(numbers, left);
  const int right_code = AppendRange(numbers, right);
  out.U8(kind(left) * kSideFlags.size() + kind(right));
  out.U8(left_code | right_code << house::kCodeBits).Raw(numbers.View());
}

bool HasHouses(const Sides& sides) { return sides[0].houses.from != 0 || sides[1].houses.from != 0; }
bool IsWidened(const Sides& sides) { return sides[0].widened_houses.from != 0 || sides[1].widened_houses.from != 0; }

/// The first range that holds a number wins, so narrow ranges go first: one that a stray house has stretched then
/// hides no others. Links without houses go last.
int RankInStreet(const Sides& sides) {
  const auto span = [](const RoadSide& side) { return std::abs(side.houses.to - side.houses.from); };
  return HasHouses(sides) ? std::max(span(sides[0]), span(sides[1])) : INT_MAX;
}

void ListStreet(std::vector<std::vector<std::uint32_t>>& lists, SideIds places, std::uint32_t street) {
  for (const std::uint32_t place : places) {
    if (place == 0) continue;
    std::vector<std::uint32_t>& list = lists[place - 1];
    if (list.empty() || list.back() != street) list.push_back(street);
  }
}

AddressArea AreaOf(const Sides& sides, const AddressIds& ids) {
  return {{ids.cities.IdOf(sides[0].city), ids.cities.IdOf(sides[1].city)},
          {ids.zips.IdOf(sides[0].zip), ids.zips.IdOf(sides[1].zip)}};
}

/// Each link is listed by its own street, the first of its names: the road's number of a named road only labels it.
std::vector<std::vector<int>> LinksByStreet(const LinkNetwork& network, const Addresses& addresses,
                                            const AddressIds& ids) {
  std::vector<std::vector<int>> streets(ids.streets.Count());
  for (int link = 0; link < network.LinkCount(); ++link) {
    if (const std::uint32_t street = StreetIdsOf(network.RoadOf(link), ids.streets)[0]) {
      streets[street - 1].push_back(link);
    }
  }
  for (std::vector<int>& links : streets) {
    std::ranges::stable_sort(links, {}, [&](int link) { return RankInStreet(addresses.link_sides[link]); });
  }
  return streets;
}

}  // namespace

AddressIds::AddressIds(const LinkNetwork& network, const Addresses& addresses, NamePool& pool)
    : cities(SideTexts(addresses, &RoadSide::city), SortedNames::Spellings::kMerge, pool),
      zips(SideTexts(addresses, &RoadSide::zip), SortedNames::Spellings::kMerge, pool),
      streets(StreetNames(network), SortedNames::Spellings::kKeepApart, pool) {}

std::array<std::uint32_t, 2> StreetIdsOf(const Road& road, const SortedNames& streets) {
  const std::uint32_t name = streets.IdOf(road.name), number = streets.IdOf(road.number);
  return {name, number == name ? 0 : number};
}

StreetStreams EncodeStreetStreams(const LinkNetwork& network, const Addresses& addresses, const AddressIds& ids) {
  StreetStreams result;
  result.city_streets.resize(ids.cities.Count());
  result.zip_streets.resize(ids.zips.Count());
  std::ranges::transform(addresses.link_sides, std::back_inserter(result.house_bits), HasHouses);
  for (size_t type = 1; type < kSideFlags.size() * kSideFlags.size(); ++type) {
    result.range_flags[0].push_back(kSideFlags[type / kSideFlags.size()]);
    result.range_flags[1].push_back(kSideFlags[type % kSideFlags.size()]);
  }

  // A road that is named by its number alone is no street that an address could name: it lies in no city or zip.
  std::vector<bool> is_address_street(ids.streets.Count());
  for (const Road& road : network.roads) {
    if (!road.is_named_by_number && !road.name.empty()) is_address_street[ids.streets.IdOf(road.name) - 1] = true;
  }

  ByteWriter out;
  std::map<AddressArea, std::uint32_t> area_numbers;
  std::uint32_t street = 0;
  for (const std::vector<int>& links : LinksByStreet(network, addresses, ids)) {
    ++street;
    result.starts.push_back(out.Size());
    result.first_areas.push_back(0);  // A street that only numbers roads lists no links.
    std::uint32_t current_area = 0;
    const auto add_element = [&](int link, const HouseRange& left, const HouseRange& right) {
      const Sides& sides = addresses.link_sides[link];
      const AddressArea area = is_address_street[street - 1] ? AreaOf(sides, ids) : AddressArea{};
      ListStreet(result.city_streets, area.cities, street);
      ListStreet(result.zip_streets, area.zips, street);
      std::uint32_t& number = area_numbers[area];
      if (number == 0) {
        result.areas.push_back(area);
        number = Fit<std::uint32_t>(result.areas.size(), "pairs of city and zip", kMaxAreaNumber);
      }
      if (current_area == 0) {
        result.first_areas.back() = number;
      } else if (number != current_area) {
        out.U24(element::kWideAreaSwitch | number);
      }
      current_area = number;
      out.U24(Fit<std::uint32_t>(link + 1, "roads", element::kWideAreaSwitch - 1));
      if (HasHouses(sides)) AppendHouseBlock(out, left, right);
    };
    for (const int link : links) {
      const Sides& sides = addresses.link_sides[link];
      add_element(link, sides[0].houses, sides[1].houses);
    }
    // The widened ranges come after all others, so that they only hold the numbers that no house has.
    for (const int link : links) {
      const Sides& sides = addresses.link_sides[link];
      if (IsWidened(sides)) add_element(link, sides[0].widened_houses, sides[1].widened_houses);
    }
  }
  result.starts.push_back(out.Size());
  result.bytes = out.Take();
  return result;
}

}  // namespace wendomarix::mapbuild
