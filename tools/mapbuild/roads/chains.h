#pragma once

#include <functional>
#include <vector>

#include "mapbuild/roads/link_network.h"

namespace wendomarix::mapbuild {

/// Arcs that follow each other. Its one-way links all point forwards.
using Chain = std::vector<Arc>;

/// Strings links together through the peaks where just two of them meet. `arcs` holds both arcs of each link that takes
/// part. A chain never mixes one-way and two-way links, and goes on only where `belong_together` says so.
std::vector<Chain> FindChains(const LinkNetwork& network, const std::vector<Arc>& arcs,
                              const std::function<bool(const Link&, const Link&)>& belong_together);

Polyline PointsOf(const LinkNetwork& network, std::span<const Arc> chain);

}  // namespace wendomarix::mapbuild
