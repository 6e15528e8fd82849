/*
 * Loads pictures from .BMP files and blits them with a key colour; the decoded picture belongs to
 * a local bitmap, so the loader returns a cut of it.
 */
#include "foundation/drawing/bitmaps.h"

#include "foundation/drawing/dib_bitmap.h"

namespace wendomarix {

std::optional<Surface> LoadBmpFile(const Path& path, Size size) {
  CDibBitmap bitmap;
  if (!bitmap.LoadBmp(path)) return std::nullopt;
  // Not null here, because a successful load leaves bits to decode.
  return bitmap.GetMemoryDC()->Cut(Rect::At({}, size));
}

void DrawTransparentImage(DrawContext& target, const Rect& to, const Surface& source, const Rect& from, Color key) {
  if (to.GetSize() == from.GetSize()) {
    target.Blit(to.TopLeft(), source, from, key);
  } else {
    target.StretchBlit(to, source, from, key);
  }
}

}  // namespace wendomarix
