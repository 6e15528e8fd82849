#pragma once

#include <optional>
#include <span>

#include "records/route_records.h"

namespace wendomarix {

class CRoadGraph;
class MapList;
class RoadNetwork;

/// Decides from the angles of the roads what the driver does at the end of each item's line, and writes that into the
/// item's word, turn value and roundabout. The junctions from the start down to the one before `first_item` are
/// examined.
///
/// Gives the heading at the end of the route's first line, in radians counter-clockwise from north; nothing when the
/// map lacks the shape of a line.
std::optional<double> ClassifyManeuvers(const CRoadGraph& graph, std::span<PathItem> items, const MapList& map,
                                        int first_item = 0);

/// Whether exactly one of two lines is of a greater road than those of `level`.
bool IsLevelBoundaryCrossed(const RoadNetwork& graph, int line_a, int line_b, int level);

}  // namespace wendomarix
