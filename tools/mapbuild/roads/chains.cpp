/*
 * Strings arcs into chains by growing each seed link in both directions. The `used` marks put each
 * link in at most one chain and also stop the growth on a ring.
 */
#include "mapbuild/roads/chains.h"

#include <algorithm>

namespace wendomarix::mapbuild {

std::vector<Chain> FindChains(const LinkNetwork& network, const std::vector<Arc>& arcs,
                              const std::function<bool(const Link&, const Link&)>& belong_together) {
  const Departures departures(arcs, network.peak_count);
  std::vector<bool> used(network.links.size());

  const auto grow = [&](Chain& chain) {
    for (;;) {
      const Arc last = chain.back();
      const std::span<const Arc> onward = departures[last.to_peak];
      // Both arcs of a link are in `arcs`, so the way back counts as one of the two. Any other
      // number means a junction or a dead end.
      if (onward.size() != 2) return;
      const Arc next = onward[onward[0].link == last.link ? 1 : 0];
      const bool is_one_way = network.RoadOf(last.link).is_one_way;
      if (used[next.link] || is_one_way != network.RoadOf(next.link).is_one_way) return;
      if (is_one_way && next.is_forward != last.is_forward) return;
      if (!belong_together(network.links[last.link], network.links[next.link])) return;
      used[next.link] = true;
      chain.push_back(next);
    }
  };

  std::vector<Chain> chains;
  for (const Arc& seed : arcs) {
    if (!seed.is_forward || used[seed.link]) continue;
    used[seed.link] = true;
    // Grows backwards first, then turns the result round. With links A, B, C in a row and seed B,
    // this gives B, A reversed, then A, B forwards, and the second `grow` adds C.
    Chain chain = {Reversed(seed)};
    grow(chain);
    std::ranges::reverse(chain);
    std::ranges::transform(chain, chain.begin(), Reversed);
    grow(chain);
    chains.push_back(std::move(chain));
  }
  return chains;
}

Polyline PointsOf(const LinkNetwork& network, std::span<const Arc> chain) {
  Polyline points;
  for (const Arc& arc : chain) {
    for (const DotPoint dot : network.PointsOf(arc)) Extend(points, dot);
  }
  return points;
}

}  // namespace wendomarix::mapbuild
