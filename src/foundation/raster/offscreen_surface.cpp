/*
 * Rounds sides up to even before allocating, so a 101-pixel side becomes 102, where the base class
 * alone would give 100.
 */
#include "foundation/raster/offscreen_surface.h"

#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

int RoundUpToEven(int side) { return side + side % 2; }

}  // namespace

bool COffscreenSurface::Create(Size size, Color fill) {
  if (size.width < 2) size.width = ScreenSize().width;
  if (size.height < 2) size.height = ScreenSize().height;
  return Allocate({RoundUpToEven(size.width), RoundUpToEven(size.height)}, fill);
}

}  // namespace wendomarix
