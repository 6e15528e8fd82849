/*
 * Places each wanted city or zip on one of its own links. The links' middles are gathered by area
 * id, and the one nearest to their median is chosen, so a few far-off links hardly move it.
 */
#include "mapbuild/content/area_centres.h"

#include <algorithm>
#include <map>

namespace wendomarix::mapbuild {
namespace {

DotPoint MiddleOf(const Link& link) {
  return Between(link.points[(link.points.size() - 1) / 2], link.points[link.points.size() / 2], 0.5);
}

// Works on a copy, as nth_element reorders it. Needs at least one value; of an even count it takes
// the upper middle, so 1, 5, 9, 20 give 9.
int Median(std::vector<int> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

}  // namespace

std::vector<AreaCentre> FindAreaCentres(const LinkNetwork& network, const Addresses& addresses,
                                        std::string_view RoadSide::*area,
                                        const std::function<std::uint32_t(std::string_view)>& id_of,
                                        const std::function<bool(std::uint32_t)>& wanted) {
  std::map<std::uint32_t, std::vector<DotPoint>> middles;
  for (int link = 0; link < network.LinkCount(); ++link) {
    const auto& [left, right] = addresses.link_sides[link];
    const std::uint32_t left_id = id_of(left.*area), right_id = id_of(right.*area);
    const auto add = [&](std::uint32_t id) {
      if (id != 0 && wanted(id)) middles[id].push_back(MiddleOf(network.links[link]));
    };
    add(left_id);
    // A link with the same area on both sides counts once, or it would weigh double in the median.
    if (right_id != left_id) add(right_id);
  }
  std::vector<AreaCentre> centres;
  for (const auto& [id, points] : middles) {
    std::vector<int> xs, ys;
    for (const DotPoint point : points) xs.push_back(point.x), ys.push_back(point.y);
    // x and y are taken apart, so this point may lie off any road: (0,0), (10,2) and (4,9) give
    // (4,2), and (0,0) is nearest.
    const DotPoint median{Median(std::move(xs)), Median(std::move(ys))};
    centres.push_back(
        {id, *std::ranges::min_element(points, {}, [&](DotPoint point) { return Distance(point, median); })});
  }
  return centres;
}

}  // namespace wendomarix::mapbuild
