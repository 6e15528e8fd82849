/*
 * Turns the map's points for a line into the segments and angles from which a junction is judged.
 * One branch without a shape makes the whole junction unreadable, so no caller works from a
 * partial list.
 */
#include "route/maneuvers/junction_reader.h"

#include "mapdb/map_list.h"

namespace wendomarix {

std::optional<LineSegment> JunctionReader::StartSegment(int line, Direction direction) const {
  const std::vector<DotPoint> points = map_.GetLinkPoints(line);
  if (points.size() < 2) return std::nullopt;
  return GetLineStartSegment(direction, points);
}

std::optional<LineSegment> JunctionReader::EndSegment(int line, Direction direction) const {
  const std::vector<DotPoint> points = map_.GetLinkPoints(line);
  if (points.size() < 2) return std::nullopt;
  return GetLineEndSegment(direction, points);
}

std::optional<Junction> JunctionReader::JunctionAfter(int line, Direction direction) const {
  const std::optional<LineSegment> arrival = EndSegment(line, direction);
  if (!arrival) return std::nullopt;
  Junction junction{*arrival};
  // The way back along the arriving line starts with the arrival segment reversed, so its angle
  // comes out as kHalfTurn.
  for (const Departure departure : graph_.GetPeakLines(graph_.ExitPeak(line, direction))) {
    const std::optional<LineSegment> start = StartSegment(departure.line, departure.direction);
    if (!start) return std::nullopt;
    junction.branches.push_back({departure.line, departure.direction, *start, GetSegmentAngle(*arrival, *start)});
  }
  return junction;
}

}  // namespace wendomarix
