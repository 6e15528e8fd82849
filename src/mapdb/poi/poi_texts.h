#pragma once

#include <vector>

#include "mapdb/poi/poi_names.h"
#include "platform/os/text.h"

namespace wendomarix {

class MapList;

// How a point of interest reads on the screens. `link` is the 0-based number of the road that it lies on, or -1.

/// One line for each name, or one for a point without any, with its address or street.
std::vector<Text> PoiResultNames(const PoiNameRecord& record, int link, const MapList& map);

/// The detail with its label; empty without one.
Text PoiDetailLine(const PoiNameRecord& record);

/// The names, with the word for "or" between them and `space` on both sides of that.
Text JoinPoiNames(const PoiNameRecord& record, const Text& space);

struct PoiRoad {
  Text street;
  Text city;  ///< Only with a street.
};

PoiRoad FindPoiRoad(int link, const MapList& map);

/// Names, address and detail in labelled paragraphs.
Text DescribePoi(const PoiNameRecord& record, int link, const MapList& map);

}  // namespace wendomarix
