#pragma once

#include <cstdint>

namespace wendomarix {

/// What the map file's header says beyond the projection.
struct MapHeader {
  std::uint32_t min_zoom = 0;
  std::uint32_t max_zoom = 0;
  std::uint32_t max_points = 0;       ///< Of any line in the map, as the file claims: good for reserving only.
  std::uint32_t index_cell_size = 0;  ///< Of the object cell indexes, in dots. A damaged file may say 0.
  int grid_shift = 0;                 ///< At most 31: dot >> shift = cell of the link grid.
  bool drives_on_right = true;
};

}  // namespace wendomarix
