#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mapbuild/geometry/polyline.h"
#include "mapbuild/source/tags.h"

namespace wendomarix::mapbuild {

/// One line of the sample town's source, whose opening comment describes it. Positions are in metres.
struct SketchItem {
  enum class Kind { kRoad, kRoundabout, kExit, kLine, kArea, kDistrict, kPoint };

  /// The value of a tag that holds a number; 0 when it is missing.
  int Number(std::string_view key) const;

  Kind kind = Kind::kPoint;
  Tags tags;
  Polyline points;
};

/// Throws `BuildError`, with the number of the line, when the text is malformed.
std::vector<SketchItem> ParseSketch(std::string_view text);

}  // namespace wendomarix::mapbuild
