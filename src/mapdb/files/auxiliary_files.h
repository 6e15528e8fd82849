#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/os/path.h"

namespace wendomarix {

// The two optional files of a map folder. Their contents are held, not interpreted. A file that is missing or unusable
// reads as empty.

/// A closed ring of coordinate pairs: the last one equals the first.
using MapOutline = std::vector<std::array<double, 2>>;

struct MapCut {
  std::vector<std::array<std::uint8_t, 8>> short_records;
  std::vector<std::array<std::uint8_t, 16>> long_records;
  std::uint32_t value = 0;
};

MapOutline ReadMapOutline(const Path& path);
MapCut ReadMapCut(const Path& path);

}  // namespace wendomarix
