#pragma once

#include <span>

#include "mapbuild/roads/link_network.h"
#include "platform/os/bytes.h"

namespace wendomarix::mapbuild {

/// Orders the links of one page by the grid: row, column and run, then those that the grid cannot hold.
void SortIntoCells(std::span<Link> links);

/// The geometry block of a page whose links are in that order.
Bytes EncodeLinkBlock(std::span<const Link> links);

}  // namespace wendomarix::mapbuild
