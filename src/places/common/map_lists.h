#pragma once

#include "mapdb/address/tab_tables.h"

// These fill a list with names from the map and select its first row. The ids of the rows are the map's own. The map
// must stay open for as long as the list shows them.

namespace wendomarix {

class CScrollList;
class MapList;

/// All named cities or zips, and those that a street runs through. For a list of map texts.
void FillAreas(CScrollList& list, const MapList& map, AreaKind kind);
void FillAreasOfStreet(CScrollList& list, const MapList& map, AreaKind kind, int street);

/// All named streets, and those of one city or zip. For a list of streets.
void FillStreets(CScrollList& list, const MapList& map);
void FillStreetsOfArea(CScrollList& list, const MapList& map, AreaKind kind, int area);

}  // namespace wendomarix
