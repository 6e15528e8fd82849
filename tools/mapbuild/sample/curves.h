#pragma once

#include "mapbuild/geometry/polyline.h"

namespace wendomarix::mapbuild {

/// A smooth curve through the points. It is closed when the last point repeats the first.
Polyline CurveThrough(PolylineView points);

/// Adds points every so often that stray to either side by up to `amount`, as the edge of a wood does.
Polyline Roughened(PolylineView line, int amount);

/// Runs counter-clockwise and is closed.
Polyline Circle(DotPoint centre, int radius);

/// The point that lies `along` a line from its start, and `left` of it.
DotPoint PointBeside(PolylineView line, double along, double left);

/// A line that keeps a distance to the left of another.
Polyline Parallel(PolylineView line, double left);

}  // namespace wendomarix::mapbuild
