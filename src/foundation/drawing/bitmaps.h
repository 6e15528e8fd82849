#pragma once

#include <optional>

#include "platform/gfx/draw_context.h"
#include "platform/os/path.h"

namespace wendomarix {

/// The top left of the picture in a .BMP file, at that size; black where the picture does not reach.
std::optional<Surface> LoadBmpFile(const Path& path, Size size);

/// Copies `from` of the source into `to`, stretched if need be, leaving out the pixels of the key colour.
void DrawTransparentImage(DrawContext& target, const Rect& to, const Surface& source, const Rect& from, Color key);

}  // namespace wendomarix
