#pragma once

#include <stdexcept>

#include "foundation/settings/maps.h"
#include "mapdb/map_list.h"

namespace wendomarix::bench {

/// Throws `std::runtime_error` when the folder holds no usable map.
inline void OpenMapFolder(MapList& map, const Path& folder) {
  if (!map.Open(folder / kMapFileName, folder / kTabFileName)) {
    throw std::runtime_error("cannot open the map in " + folder.string());
  }
}

}  // namespace wendomarix::bench
