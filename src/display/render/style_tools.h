#pragma once

#include "display/render/draw_call.h"

namespace wendomarix {

/// Prepares the raster for one pass of a style over the objects of `page`: its line style for roads, else the pen and
/// brush of its drawing context.
void SelectStyleTools(DrawCall& call, const DrawStyle& style, const PageDesc& page, int pass);

}  // namespace wendomarix
