#pragma once

#include <span>

#include "mapbuild/files/page.h"
#include "mapdb/projection.h"

namespace wendomarix::mapbuild {

/// `identity` is the block that ties the files of one build together.
Bytes EncodeMapFile(std::span<const Page> pages, const Projection& projection, DrivingSide driving_side,
                    ByteView identity);

}  // namespace wendomarix::mapbuild
