#pragma once

#include "platform/gfx/draw_context.h"
#include "route/maneuvers/maneuver_list.h"

namespace wendomarix {

/// Stands in for the destination's own code where the ring is wanted, and not the stop sign.
inline constexpr auto kDestinationRingCode = static_cast<ManeuverCode>(18);

/// The symbol of a maneuver in a square. `exit_angle`, positive to the left, places a roundabout's exit. The stop
/// sign's word has the context's text colour.
void DrawManeuverPictogram(DrawContext& context, ManeuverCode code, double exit_angle, const Rect& box,
                           Color foreground, Color background);

}  // namespace wendomarix
