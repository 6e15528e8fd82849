#pragma once

#include <vector>

#include "mapbuild/content/pois.h"
#include "platform/os/bytes.h"

namespace wendomarix::mapbuild {

/// `pois` holds the points of each of `PoiClasses`.
Bytes EncodePoiFile(std::vector<std::vector<Poi>> pois, int code_page, ByteView identity);

/// Which classes are shown until the user chooses: a byte for each.
Bytes EncodePoiVisibility();

}  // namespace wendomarix::mapbuild
