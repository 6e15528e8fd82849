/*
 * Keeps a copy of the screen's work area, read again only when a client area is requested while
 * the copy is marked stale; the size getters never refresh it.
 */
#include "foundation/drawing/work_area.h"

#include <utility>

#include "platform/gui/screen.h"
#include "platform/gui/window.h"

namespace wendomarix {
namespace {

Rect work_area;
bool work_area_is_stale = true;

}  // namespace

Rect GetClientAreaRect(const Window& window) {
  if (std::exchange(work_area_is_stale, false)) work_area = WorkArea();
  return window.ClientRect();
}

void RequestWorkAreaUpdate() { work_area_is_stale = true; }

int GetWorkAreaWidth() { return work_area.Width(); }

int GetWorkAreaHeight() { return work_area.Height(); }

}  // namespace wendomarix
