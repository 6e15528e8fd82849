#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mapdb/address/tab_tables.h"
#include "platform/os/text.h"
#include "records/route_records.h"

namespace wendomarix {

/// The 8-bit texts of a street's name. They lie in the mapped file.
struct StreetNameParts {
  std::string_view base;
  std::string_view qualifier;  ///< Part A: "EXTENSION".
  std::string_view prefix;     ///< Part B: "N".
  std::string_view suffix;     ///< Part C: "ST".
};

/// A city or a zip in a list.
struct NamedArea {
  int id = 0;
  std::string_view name;  ///< 8-bit; it lies in the mapped file.
};

template <typename Entry>
struct IndexList {
  std::vector<Entry> entries;
  int total = 0;  ///< How many were examined, including those left out.
};

/// What to call a line of a route.
struct RouteLinkName {
  Text text;
  bool is_special = false;  ///< The link has a name of its own, as an exit does, which leads the text.
};

/// The names of a map's cities, zips, streets and links, and the lists of them. Ids are 1-based and link numbers
/// 0-based; one that is out of range gives an empty answer.
class NameIndex {
 public:
  explicit NameIndex(const TabTables& tables) : tables_(tables) {}

  int GetCityCount() const { return tables_.cities.Count(); }
  int GetZipCount() const { return tables_.zips.Count(); }
  int GetStreetCount() const { return tables_.StreetCount(); }
  int GetLinkCount() const { return tables_.LinkCount(); }
  int GetCityStreetCount(int city) const { return tables_.cities.StreetCount(city); }
  int GetZipStreetCount(int zip) const { return tables_.zips.StreetCount(zip); }

  /// The 8-bit text at a 1-based position in the name pool.
  std::string_view PoolText(int reference) const { return tables_.name_pool.CString(reference - 1); }
  /// A city's or zip's position in the name pool; 0 when it has no name.
  int GetAreaNameId(AreaKind kind, int id) const { return tables_.Areas(kind).names.At(id); }
  /// The position of a street's base name in the name pool; 0 when it has none.
  int GetStreetNameId(int street) const { return tables_.street_names.At(street); }

  Text GetAreaName(AreaKind kind, int id) const;
  Text GetCityName(int city) const { return GetAreaName(AreaKind::kCity, city); }
  Text GetZipName(int zip) const { return GetAreaName(AreaKind::kZip, zip); }

  /// All parts are empty for a street without a base name.
  StreetNameParts GetStreetNameParts(int street) const;
  /// As in "N OAK ST, Extension".
  Text GetStreetName(int street) const;

  /// The ids of the link's streets, three at most. The first is its own street.
  std::vector<int> GetLinkNameIds(int link) const;
  /// The names of the link's streets, joined by " / ".
  Text GetLinkName(int link) const;
  /// The name of `link` as item `position` of a route. An unnamed or special link is named after the road it leads to.
  RouteLinkName GetLinkName(int link, std::span<const PathItem> route, int position) const;
  /// The same for every item of the route, found in one pass however many of its links are unnamed.
  std::vector<RouteLinkName> GetRouteLinkNames(std::span<const PathItem> route) const;

  /// The cities or zips that have a name, by ascending id.
  IndexList<NamedArea> GetAreaList(AreaKind kind) const;
  /// The streets that have a name, by ascending id.
  IndexList<int> GetStreetList() const;
  /// The streets of one city or zip that have a name, in stored order.
  IndexList<int> GetAreaStreetList(AreaKind kind, int id) const;
  /// The cities or zips that a street runs through, by ascending id.
  IndexList<NamedArea> GetStreetAreas(AreaKind kind, int street) const;
  /// Whether the street runs through any city, or any zip.
  bool StreetHasAreas(AreaKind kind, int street) const;

 private:
  std::optional<Text> SpecialLinkName(int link) const;
  Text NameAhead(std::span<const PathItem> route, int position) const;
  /// The name of a link that is in range, on a route whose road ahead `name_ahead` gives.
  RouteLinkName NameOnRoute(int link, const std::function<Text()>& name_ahead) const;

  const TabTables& tables_;
};

/// As in "Extension".
Text FormatStreetQualifier(std::string_view qualifier);

}  // namespace wendomarix
