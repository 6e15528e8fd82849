#pragma once

#include <vector>

#include "mapbuild/geometry/polyline.h"

namespace wendomarix::mapbuild {

/// Whether a set of polylines stands for itself or for the `Polygon` that it outlines.
enum class Figure { kLines, kArea };

/// What lies inside the box. An area that falls into pieces gets a ring for each, so that no edge crosses bare ground.
std::vector<Polyline> Clipped(std::vector<Polyline> lines, Figure figure, const DotBox& box);

/// Cuts a figure without negative coordinates along the multiples of `tile_size`. Gives the tiles that are not empty.
std::vector<std::vector<Polyline>> Tiled(std::vector<Polyline> lines, Figure figure, int tile_size);

}  // namespace wendomarix::mapbuild
