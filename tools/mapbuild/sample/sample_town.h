#pragma once

#include <string_view>

#include "mapbuild/source/source_data.h"

namespace wendomarix::mapbuild {

inline constexpr std::string_view kSampleTownTitle = "Millbrook (sample town)";

/// Expands the sketch of an invented town into what a survey of it would hold. Throws `BuildError`.
SourceData ExpandSampleTown(std::string_view sketch_text);

}  // namespace wendomarix::mapbuild
