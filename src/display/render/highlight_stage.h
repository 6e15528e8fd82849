#pragma once

#include <span>

#include "display/render/draw_call.h"

namespace wendomarix {

class MarkedCollections;

/// The third stage of a picture: those highlight sets that are visible and not in it yet, each over the one before.
/// It takes no notice of the time budget.
void DrawMarkedCollections(DrawCall& call, std::span<MarkedCollections> sets);

}  // namespace wendomarix
