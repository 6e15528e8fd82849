/*
 * Decodes a link's stored shape into points and converts both ways between a position on the link
 * and the percent left to its end. Both conversions decode the whole link through GetLineForLink,
 * then walk its segments from the first point and add up their lengths. Lengths stay in dots until
 * FindPercentToEnd scales them to metres.
 */
#include "mapdb/links/link_geometry.h"

#include <cmath>
#include <limits>

#include "mapdb/links/link_grid.h"
#include "mapdb/map_host.h"

namespace wendomarix {
namespace {

bool CheckLinkGeometry(const MapObject& link, TextView caption) {
  if (link.page->HasLinkGeometry()) return true;
  ShowMapMessage(u"Roads Sign not found!", caption);
  return false;
}

double LengthOf(const std::vector<DotPoint>& points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

std::vector<DotPoint> GetLineForLink(const MapObject& link) {
  std::vector<DotPoint> points;
  if (!CheckLinkGeometry(link, u"GetLineForLink Error:")) return points;
  if (const std::optional<LinkShape> shape = FindLinkShape(link)) shape->DecodeInto(points);
  return points;
}

std::optional<DotBox> GetLimitsForLink(const MapObject& link) {
  if (!CheckLinkGeometry(link, u"GetLimitsForLink Error:")) return std::nullopt;
  const std::optional<LinkShape> shape = FindLinkShape(link);
  return shape ? std::optional(shape->Limits()) : std::nullopt;
}

// The percent is not clamped here. It becomes a distance from the start: with 25 percent left of
// two segments of 100 dots each, the target is 150, the walk reaches 200, and the excess of 50
// puts the point halfway back along the second segment.
std::optional<PointOnLink> FindPointOnLink(const MapObject& link, int percent) {
  const std::vector<DotPoint> points = GetLineForLink(link);
  if (points.empty()) return std::nullopt;
  const int segment_count = static_cast<int>(points.size()) - 1;
  const double target = (kWholeLinkPercent - static_cast<double>(percent)) * LengthOf(points) / kWholeLinkPercent;
  double walked = 0;
  for (int segment = 0; segment < segment_count; ++segment) {
    const ExactDotPoint start = points[segment];
    const ExactDotPoint end = points[segment + 1];
    const double length = Distance(start, end);
    walked += length;
    if (target > walked) continue;
    const double excess = walked - target;
    return PointOnLink{{end.x + (start.x - end.x) * excess / length, end.y + (start.y - end.y) * excess / length},
                       segment};
  }
  return PointOnLink{points.back(), segment_count - 1};
}

std::optional<ExactDotPoint> FindPointByPercent(const MapObject& link, int percent) {
  // Checked first, so that the message carries this caption and GetLineForLink does not add its
  // own.
  if (!CheckLinkGeometry(link, u"FindPointByPercent Error:")) return std::nullopt;
  const std::optional<PointOnLink> found = FindPointOnLink(link, ClampPercent(percent));
  return found ? std::optional(found->point) : std::nullopt;
}

LinkProgress FindPercentToEnd(const MapObject& link, ExactDotPoint point, double metres_per_dot) {
  const std::vector<DotPoint> points = GetLineForLink(link);
  double nearest = std::numeric_limits<double>::infinity();
  double length = 0;
  std::optional<double> before;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double distance = ProjectPointOnSegmentDbl(point, points[i - 1], points[i]).distance;
    // Strict, so of equally near segments the first one counts.
    if (distance < nearest) {
      nearest = distance;
      before = length + Distance(point, points[i - 1]);
    }
    length += Distance(points[i - 1], points[i]);
  }
  // Happens on a link of fewer than two points; the percent then stays 0.
  if (!before) {
    ShowMapMessage(u"Loosing of accuracy!", u"FindPercentToEnd Warning:");
    return {.length_metres = length * metres_per_dot};
  }
  const double fraction = *before / length;
  // Adding 0.5 makes the cast round: a fraction of 0.256 gives 26 from the start, so 74 to the
  // end. The limit is needed because the straight distance to a point off the link can make the
  // fraction exceed 1.
  const int percent_from_start = static_cast<int>(std::min(fraction, 1.0) * kWholeLinkPercent + 0.5);
  return {kWholeLinkPercent - percent_from_start, fraction, length * metres_per_dot};
}

}  // namespace wendomarix
