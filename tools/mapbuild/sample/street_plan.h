#pragma once

#include <vector>

#include "mapbuild/sample/sketch.h"

namespace wendomarix::mapbuild {

/// Turns the roads, roundabouts and exits of a sketch into curves that share a point wherever they meet.
std::vector<SketchItem> PlanStreets(const std::vector<SketchItem>& sketch);

}  // namespace wendomarix::mapbuild
