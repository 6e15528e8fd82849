#pragma once

#include <stdexcept>

#include "foundation/settings/maps.h"
#include "mapdb/map_list.h"
#include "route/graph/road_graph.h"

namespace wendomarix::bench {

/// Throws `std::runtime_error` when the folder holds no usable map.
inline void OpenMapFolder(MapList& map, const Path& folder) {
  if (!map.Open(folder / kMapFileName, folder / kTabFileName)) {
    throw std::runtime_error("cannot open the map in " + folder.string());
  }
}

/// Loads the folder's roads for routes on `map`. Throws `std::runtime_error` when they cannot be loaded.
inline void LoadRoadGraph(CRoadGraph& graph, const MapList& map, const Path& folder) {
  if (!graph.LoadGraph(folder / kGraphFileName))
    throw std::runtime_error("cannot load the roads in " + folder.string());
  graph.SetMapOption(map.GetGraphOption());
}

}  // namespace wendomarix::bench
