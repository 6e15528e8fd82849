/*
 * Answers questions about the names of a map's cities, zips, streets and links from packed tables
 * that refer into one pool of 8-bit text. A reference of 0 means no name, and text is converted
 * when a display name is built. Link names rest on street names: a link leads to up to three
 * street ids, whose names are joined. On a route, a special or unnamed link borrows the name of
 * the road ahead. That road is looked for at lower positions, because item 0 lies nearest the
 * destination.
 */
#include "mapdb/address/name_index.h"

#include <algorithm>
#include <optional>

#include "mapdb/address/street_stream.h"
#include "mapdb/index_range.h"
#include "mapdb/map_host.h"

namespace wendomarix {
namespace {

constexpr TextView kExitKey = u"IDS_COMMONMSG03";
constexpr TextView kDestinationKey = u"IDS_SHOWROUTE_CAP2";
constexpr char16_t kFurtherOn[] = u">> ";
/// A name that lies more route items ahead than this is marked as further on.
constexpr int kNearItems = 2;

/// How a link without a name is named on a route: by the next name ahead, marked when it lies further on; by the
/// destination when no named link follows.
Text NameAheadText(std::optional<Text> name, int items_away) {
  // No named item lies between this one and the destination, so the mark is set whatever the
  // distance.
  if (!name) return kFurtherOn + MapInterfaceText(kDestinationKey);
  // With a limit of 2, a name 2 items away stands plain and one 3 items away gets the mark.
  return items_away > kNearItems ? kFurtherOn + *name : *std::move(name);
}

// Gathers one row across parallel columns; the size of the array sets how many ids come back.
template <std::size_t kSize>
std::vector<int> Row(const std::array<PackedTable, kSize>& columns, std::int64_t row) {
  std::vector<int> values;
  values.reserve(kSize);
  for (const PackedTable& column : columns) values.push_back(column.At(row));
  return values;
}

/// The city or zip ids on both sides at the start of a street and at each switch of its area, with repeats.
std::vector<int> CollectAreaIds(const TabTables& tables, AreaKind kind, int street) {
  std::vector<int> ids;
  const auto collect = [&](int area) {
    const int left = tables.Areas(kind).IdOnSide(area, Side::kLeft);
    const int right = tables.Areas(kind).IdOnSide(area, Side::kRight);
    // An id of 0 means no area on that side. The same area on both sides counts once here, but a
    // street that leaves an area and comes back yields its id again.
    if (left != 0) ids.push_back(left);
    if (right != 0 && right != left) ids.push_back(right);
  };
  // The stream flags switches, not the area it starts in, so that one is collected first.
  collect(tables.street_first_areas.At(street));
  // The stream also ends at data it cannot decode; ids found before that are kept.
  for (StreetStream stream(tables, street); const std::optional<StreetElement> element = stream.Next();) {
    if (element->switches_area) collect(element->area);
  }
  return ids;
}

}  // namespace

Text FormatStreetQualifier(std::string_view qualifier) {
  // Converting first lets the case change work on characters and not on bytes.
  Text text = ToLower(MultiByteToCString(qualifier));
  if (!text.empty()) text.front() = ToUpper(text.front());
  return text;
}

Text NameIndex::GetAreaName(AreaKind kind, int id) const {
  return MultiByteToCString(PoolText(GetAreaNameId(kind, id)));
}

StreetNameParts NameIndex::GetStreetNameParts(int street) const {
  const int name = GetStreetNameId(street);
  if (name == 0) return {};
  // The three optional parts share one row number, while the base name has a table of its own.
  const int row = tables_.street_part_indexes.At(street);
  return {PoolText(name), tables_.qualifiers.At(row), tables_.prefixes.At(row), tables_.suffixes.At(row)};
}

Text NameIndex::GetStreetName(int street) const {
  const StreetNameParts parts = GetStreetNameParts(street);
  Text name = MultiByteToCString(parts.base);
  // Each separator is added together with its part, so a missing part leaves no stray space or
  // comma.
  if (!parts.prefix.empty()) name = MultiByteToCString(parts.prefix) + u" " + name;
  if (!parts.suffix.empty()) name += u" " + MultiByteToCString(parts.suffix);
  if (!parts.qualifier.empty()) name += u", " + FormatStreetQualifier(parts.qualifier);
  return name;
}

std::vector<int> NameIndex::GetLinkNameIds(int link) const {
  // Link numbers start at 0 and table rows at 1. The size of the value tells its meaning: a street
  // id, then a row of pairs, then a row of triples. With 100 streets and 20 pairs, 70 is street
  // 70, 105 is pair row 5, and 125 is triple row 5.
  const int value = tables_.link_name_values.At(std::int64_t{link} + 1);
  if (value == 0) return {};
  if (value <= GetStreetCount()) return {value};
  const std::int64_t pair = value - GetStreetCount();
  const std::int64_t pair_count = tables_.pair_streets.front().Count();
  return pair <= pair_count ? Row(tables_.pair_streets, pair) : Row(tables_.triple_streets, pair - pair_count);
}

Text NameIndex::GetLinkName(int link) const {
  Text name;
  const char16_t* separator = u"";
  for (const int street : GetLinkNameIds(link)) {
    name += separator + GetStreetName(street);
    separator = u" / ";
  }
  return name;
}

RouteLinkName NameIndex::GetLinkName(int link, std::span<const PathItem> route, int position) const {
  if (link < 0 || link >= GetLinkCount()) return {};
  // Without a route there is no road ahead, so even a special link gives its plain street names.
  if (route.empty()) return {GetLinkName(link)};
  return NameOnRoute(link, [&] { return NameAhead(route, position); });
}

std::vector<RouteLinkName> NameIndex::GetRouteLinkNames(std::span<const PathItem> route) const {
  std::vector<RouteLinkName> names;
  // The nearest item before the current one whose link has a name, as `NameAhead` looks for it.
  int named_item = -1;
  Text named;
  for (int position = 0; position < std::ssize(route); ++position) {
    const int link = route[position].line;
    const auto name_ahead = [&] {
      return NameAheadText(named_item < 0 ? std::nullopt : std::optional(named), position - named_item);
    };
    names.push_back(link < 0 || link >= GetLinkCount() ? RouteLinkName() : NameOnRoute(link, name_ahead));
    // This must follow the naming above, or an item would count as its own road ahead. An unnamed
    // link leaves the last name in place.
    if (Text name = GetLinkName(link); !name.empty()) {
      named_item = position;
      named = std::move(name);
    }
  }
  return names;
}

RouteLinkName NameIndex::NameOnRoute(int link, const std::function<Text()>& name_ahead) const {
  // The callback runs at most once, and not at all for an ordinary named link, which spares it the
  // search along the route.
  if (const std::optional<Text> name = SpecialLinkName(link)) return {*name + u": " + name_ahead(), true};
  return {GetLinkNameIds(link).empty() ? name_ahead() : GetLinkName(link)};
}

std::optional<Text> NameIndex::SpecialLinkName(int link) const {
  const PackedTable& links = tables_.special_links;
  // This is a binary search, so the table must ascend; it holds link numbers plus 1. The result is
  // just the place where the link would be, hence the comparison that follows.
  const std::int64_t row = PartitionPoint({1, static_cast<std::int64_t>(links.Count())},
                                          [&](std::int64_t i) { return links.At(i) < link + 1; });
  if (links.At(row) != link + 1) return std::nullopt;
  const Text prefix = MapInterfaceText(kExitKey);
  const Text name = MultiByteToCString(PoolText(tables_.special_link_names.At(row)));
  return StartsWithNoCase(name, prefix) ? name : prefix + u" " + name;
}

Text NameIndex::NameAhead(std::span<const PathItem> route, int position) const {
  // Starts one below `position`, or at the last item when `position` lies beyond the route, and
  // walks towards the destination.
  for (int item = std::min(position, static_cast<int>(route.size())) - 1; item >= 0; --item) {
    const Text name = GetLinkName(route[item].line);
    if (!name.empty()) return NameAheadText(name, position - item);
  }
  return NameAheadText(std::nullopt, 0);
}

IndexList<NamedArea> NameIndex::GetAreaList(AreaKind kind) const {
  IndexList<NamedArea> list{.total = tables_.Areas(kind).Count()};
  for (int id = 1; id <= list.total; ++id) {
    if (const int name = GetAreaNameId(kind, id)) list.entries.push_back({id, PoolText(name)});
  }
  return list;
}

IndexList<int> NameIndex::GetStreetList() const {
  IndexList<int> list{.total = GetStreetCount()};
  for (int street = 1; street <= list.total; ++street) {
    if (GetStreetNameId(street) != 0) list.entries.push_back(street);
  }
  return list;
}

IndexList<int> NameIndex::GetAreaStreetList(AreaKind kind, int id) const {
  IndexList<int> list{tables_.Areas(kind).Streets(id), tables_.Areas(kind).StreetCount(id)};
  // The total was taken before this, so it still counts the unnamed streets.
  std::erase_if(list.entries, [this](int street) { return GetStreetNameId(street) == 0; });
  return list;
}

IndexList<NamedArea> NameIndex::GetStreetAreas(AreaKind kind, int street) const {
  std::vector<int> ids = CollectAreaIds(tables_, kind, street);
  // Taken before repeats are dropped: a street with the same city on both sides that runs from
  // city 3 to 5 and back to 3 gives a total of 3 but two entries.
  IndexList<NamedArea> list{.total = static_cast<int>(ids.size())};
  // Only neighbouring repeats are dropped below, so the ids must be sorted first.
  std::ranges::sort(ids);
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  for (const int id : ids) list.entries.push_back({id, PoolText(GetAreaNameId(kind, id))});
  return list;
}

bool NameIndex::StreetHasAreas(AreaKind kind, int street) const {
  return !CollectAreaIds(tables_, kind, street).empty();
}

}  // namespace wendomarix
