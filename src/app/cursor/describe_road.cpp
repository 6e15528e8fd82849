/*
 * Finds words for roads on the map, above all for those without a name. `DescribeUnnamedRoad`
 * first swaps a link that the graph lacks for a routable line at the same position, then has
 * `WhereItLeads` look for named roads in the directions that may be driven. That search walks the
 * graph through `DescribeUnnamedLink`, and the names it finds get their city from the address at
 * the middle of the line.
 */
#include "app/cursor/describe_road.h"

#include <algorithm>

#include "foundation/interface/texts.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMostWalkedLines = 200;
constexpr int kMiddlePercent = 50;

// Empty when there is no line or it has no name. `*line` is read only after a name was found,
// which implies a line.
Text NameWithCity(const MapList& map, std::optional<int> line) {
  const Text name = line ? map.Names().GetLinkName(*line) : Text();
  return name.empty() ? name
                      : JoinNonEmpty({name, GetAddressOnLine(map, *line, Side::kRight, kMiddlePercent).city}, u", ");
}

/// The named roads at one end of a one-way line, or at both ends of another.
Text WhereItLeads(const RoadNetwork& graph, const MapList& map, int line) {
  const auto ahead = [&](Direction direction) {
    return NameWithCity(map, DescribeUnnamedLink(graph, map, line, direction));
  };
  const Direction allowed = graph.GetLineDirection(line);
  if (allowed == Direction::kForward || allowed == Direction::kBackward) return ahead(allowed);
  Text first = ahead(Direction::kBackward);
  const Text second = ahead(Direction::kForward);
  // The same road at both ends is named once. When only one end leads to a named road, that name
  // stands alone, without the "and".
  return EqualsNoCase(first, second) ? first
                                     : JoinNonEmpty({first, second}, u" " + GetStdMsgParms(u"IDS_STR_AND_STR") + u" ");
}

}  // namespace

PointAddress GetAddressOnLine(const MapList& map, int line, Side side, int percent) {
  const std::optional<MapObject> link = map.FindLinkPage(line);
  return link ? map.Addresses().GetAddressAtPoint(*link, side, percent) : PointAddress();
}

Text JoinStreetNames(const std::array<Text, 3>& names) {
  return JoinNonEmpty({names[0], names[1], names[2]}, u" " + GetStdMsgParms(u"IDS_MAPCURSORDLG_CAP3") + u" ");
}

std::optional<int> DescribeUnnamedLink(const RoadNetwork& graph, const MapList& map, int line, Direction direction) {
  // A breadth-first walk, with the vector as both the queue and the record of lines seen. It is
  // read by index because `push_back` may move its elements.
  std::vector<Departure> queue = {{line, direction}};
  std::optional<int> named;
  for (std::size_t i = 0; i < queue.size() && !named; ++i) {
    const int peak = graph.ExitPeak(queue[i].line, queue[i].direction);
    if (peak < 0) continue;
    for (const Departure next : graph.GetPeakLines(peak)) {
      if (!map.Names().GetLinkName(next.line).empty()) {
        // The other lines at this peak are still looked at, and the lowest number wins: 42
        // followed by 17 gives 17, in whichever order the graph lists them.
        named = std::min(next.line, named.value_or(next.line));
      } else if (queue.size() < kMostWalkedLines && std::ranges::count(queue, next.line, &Departure::line) == 0) {
        queue.push_back(next);
      }
    }
  }
  return named;
}

Text DescribeUnnamedRoad(const RoadNetwork& graph, const MapList& map, int link, GeoPoint position) {
  const bool is_path = !graph.HasLine(link);
  // When nothing routable is found, the default line goes through the same `HasLine` check below.
  if (is_path) link = map.FindGraphLineAtPoint(position, LinkFilter::kRoutableOnly).value_or(GraphLineAtPoint{}).line;
  if (!graph.HasLine(link)) return GetStdMsgParms(u"IDS_UNNAMED_STREET");

  const Text prefix = is_path ? GetStdMsgParms(u"IDS_UNNAMED_PEDE") + u" " : Text();
  // Only a path may borrow this name, as `link` is by now the road near it. A road without a name
  // goes on to where it leads.
  if (const Text name = is_path ? NameWithCity(map, link) : Text(); !name.empty()) return prefix + name;
  const Text leads_to = WhereItLeads(graph, map, link);
  if (leads_to.empty()) return GetStdMsgParms(u"IDS_UNNAMED_STREET");
  return prefix + GetStdMsgParms(u"IDS_UNNAMED_STREET_LEADS") + u" " + leads_to;
}

}  // namespace wendomarix
