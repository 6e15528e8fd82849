/*
 * Picks one text at a time for the status line. A call first moves on to the next readout that is
 * switched on, if the turn is over and not held, and then formats it. When that gives an empty
 * text, the name of the matched road is shown instead.
 */
#include "app/session/info_panel.h"

#include <array>

#include "app/session/travel_time.h"
#include "display/map_canvas.h"
#include "foundation/interface/texts.h"
#include "guidance/readouts.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

constexpr Tick kTurnMs = 5000;

}  // namespace

Text InfoPanel::UpdateInfoPanel(const RouteSession& session, const DriveReport& report, const CIniSettings& settings) {
  if (!held_ && TicksSince(last_rotation_) > kTurnMs) Rotate(settings);
  Text text = Readout(session, report);
  return text.empty() ? session.request.query_map->Names().GetLinkName(report.match.edge) : text;
}

void InfoPanel::Rotate(const CIniSettings& settings) {
  // The entries stand in the order of Mode, because mode_ is the index. The first is fixed at
  // true, so the loop below ends even with the four switches off: from kSpeed it goes to 3, 4 and
  // 0, and stops at the road name.
  const std::array is_on = {true, settings.GetShowLonLat(), settings.GetShowAltVelocity(), settings.GetShowEta(),
                            settings.GetShowDistance()};
  do {
    mode_ = static_cast<Mode>((mode_ + 1) % is_on.size());
  } while (!is_on[mode_]);
  last_rotation_ = TickCount();
}

Text InfoPanel::Readout(const RouteSession& session, const DriveReport& report) const {
  const DistanceUnits units = session.request.canvas->View().units;
  if (mode_ == kPosition) return LatitudeReadout(report.fix.latitude) + u"  " + LongitudeReadout(report.fix.longitude);
  if (mode_ == kSpeed) return SpeedReadout(report.speed_mps, units) + u"  " + AltitudeReadout(report.altitude_m, units);

  const std::optional<Remaining>& remaining = session.progress.remaining;
  // Without remaining values this mode yields no text, and UpdateInfoPanel shows the road name for
  // that turn.
  if (mode_ == kTimeLeft && remaining) {
    const TravelTimeTexts time = DescribeTravelTime(remaining->time_s);
    return FormatText("{}: {}  {}: {}", GetStdMsgParms(u"IDS_SHOWROUTE_CAP5"), time.arrival,
                      GetStdMsgParms(u"IDS_SHOWROUTE_CAP4"), time.duration);
  }
  if (mode_ == kDistanceLeft && remaining) {
    const bool miles = units == DistanceUnits::kMiles;
    return FormatText("{}: {:.1f} {}", GetStdMsgParms(u"IDS_SHOWROUTE_CAP3"),
                      remaining->distance_m / (miles ? kMetresPerMile : 1000), miles ? "Miles" : "Kilometers");
  }
  return {};
}

}  // namespace wendomarix
