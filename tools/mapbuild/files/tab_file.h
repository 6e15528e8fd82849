#pragma once

#include <span>

#include "mapbuild/files/page.h"
#include "mapbuild/files/street_streams.h"

namespace wendomarix::mapbuild {

/// `pages` are all of the map file's, and the pool is complete.
Bytes EncodeTabFile(const LinkNetwork& network, const Addresses& addresses, const AddressIds& ids,
                    std::span<const Page> pages, const NamePool& pool, ByteView identity);

}  // namespace wendomarix::mapbuild
