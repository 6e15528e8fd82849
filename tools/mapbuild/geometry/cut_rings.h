#pragma once

#include <array>
#include <vector>

#include "mapbuild/geometry/polygon.h"

namespace wendomarix::mapbuild {

/// The outlines of an area whose rings an extract cuts: its lines are open where they leave the extract, and their ends
/// lie near its edge, `edge`. The area's inside within the extract is one of two figures: each gap closed along the
/// edge one way round, or the other way round. Lines that are closed already are rings of both.
///
/// The open lines are chained end to nearest end, as the rings of a boundary that the edge crosses come back to it.
std::array<Polygon, 2> CloseCutRings(std::vector<Polyline> lines, const DotBox& edge);

}  // namespace wendomarix::mapbuild
