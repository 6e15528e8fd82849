#pragma once

#include <span>

#include "mapbuild/files/page.h"
#include "mapbuild/files/street_streams.h"

namespace wendomarix::mapbuild {

/// A link with a name of its own, which guidance shows after its word for an exit.
struct SpecialLink {
  int link = 0;
  std::uint32_t name = 0;  ///< In the pool.
};

/// `pages` are all of the map file's, and the pool is complete. The special links are sorted by link.
Bytes EncodeTabFile(const LinkNetwork& network, const Addresses& addresses, const AddressIds& ids,
                    std::span<const SpecialLink> special_links, std::span<const Page> pages, const NamePool& pool,
                    ByteView identity);

}  // namespace wendomarix::mapbuild
