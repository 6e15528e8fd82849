/*
 * Fills scroll lists with the areas and streets of a map. The public functions fetch entries from
 * the map's name index and hand them to one of two fillers. Areas are decoded at once into
 * finished rows, whereas streets go over as ids, with callbacks that decode their names through
 * the index.
 */
#include "places/common/map_lists.h"

#include "foundation/map_code_page.h"
#include "mapdb/map_list.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {
namespace {

void FillWithAreas(CScrollList& list, const std::vector<NamedArea>& areas) {
  std::vector<ListItem> items;
  items.reserve(areas.size());
  for (const NamedArea& area : areas) items.push_back({area.id, DecodeMapText(area.name)});
  list.FillNames(std::move(items));
}

/// The prefix goes into the left column, so that the rows read in the order of their base names.
StreetRowTexts GetStreetRowTexts(const StreetNameParts& parts) {
  // Base "Main", suffix "St" and a qualifier formatted as "North" give "Main St, North". Empty
  // parts leave no stray space or comma.
  Text main = DecodeMapText(parts.base);
  if (!parts.suffix.empty()) main += u" " + DecodeMapText(parts.suffix);
  if (!parts.qualifier.empty()) main += u", " + FormatStreetQualifier(parts.qualifier);
  return {std::move(main), DecodeMapText(parts.prefix)};
}

void FillWithStreets(CScrollList& list, const NameIndex& names, const std::vector<int>& streets) {
  // Each callback captures its own copy of the index object, so it does not depend on the `names`
  // reference once this function has returned.
  list.FillStreetIds(
      streets, {.base_name = [names](int street) { return DecodeMapText(names.GetStreetNameParts(street).base); },
                .row_texts = [names](int street) { return GetStreetRowTexts(names.GetStreetNameParts(street)); }});
}

}  // namespace

void FillAreas(CScrollList& list, const MapList& map, AreaKind kind) {
  FillWithAreas(list, map.Names().GetAreaList(kind).entries);
}

void FillAreasOfStreet(CScrollList& list, const MapList& map, AreaKind kind, int street) {
  FillWithAreas(list, map.Names().GetStreetAreas(kind, street).entries);
}

void FillStreets(CScrollList& list, const MapList& map) {
  FillWithStreets(list, map.Names(), map.Names().GetStreetList().entries);
}

void FillStreetsOfArea(CScrollList& list, const MapList& map, AreaKind kind, int area) {
  FillWithStreets(list, map.Names(), map.Names().GetAreaStreetList(kind, area).entries);
}

}  // namespace wendomarix
