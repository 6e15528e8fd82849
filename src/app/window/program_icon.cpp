#include "app/window/program_icon.h"

#include <array>

#include "platform/gfx/draw_context.h"
#include "platform/gui/theme.h"

namespace wendomarix {

Surface DrawProgramIcon() {
  // Larger than any desktop shows it, since scaling it down smooths the edges.
  constexpr Size kSize{128, 128};
  constexpr auto kArrow = std::to_array<Point>({{64, 20}, {100, 104}, {64, 86}, {28, 104}});
  Surface icon(kSize, theme::kAccent);
  DrawContext context(icon);
  context.SetPen({kWhite, 1});
  context.SetBrush({kWhite});
  context.DrawPolygon(kArrow);
  return icon;
}

}  // namespace wendomarix
