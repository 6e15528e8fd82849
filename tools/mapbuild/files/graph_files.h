#pragma once

#include <optional>

#include "mapbuild/roads/link_network.h"
#include "platform/os/bytes.h"

/// The files for routing, from a network whose links are numbered.
namespace wendomarix::mapbuild {

Bytes EncodeRoadGraph(const LinkNetwork& network, DrivingSide driving_side);

struct BackboneFiles {
  Bytes graph;
  Bytes table;
};
/// Nothing for a map without major roads.
std::optional<BackboneFiles> EncodeBackbone(const LinkNetwork& network, DrivingSide driving_side);

/// Nothing for a map without toll roads.
std::optional<Bytes> EncodeTollLinks(const LinkNetwork& network);

}  // namespace wendomarix::mapbuild
