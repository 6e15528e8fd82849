#include "app/session/info_panel.h"

#include <array>

#include "app/session/travel_time.h"
#include "display/map_canvas.h"
#include "foundation/interface/texts.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

constexpr Tick kTurnMs = 5000;
constexpr double kKphPerMps = 3.6;
constexpr double kMphPerMps = 2.237;
constexpr double kFeetPerMetre = 3.2808;
constexpr double kMetresPerMile = 1609.344;

Text SpeedReadout(const DriveReport& report, bool miles) {
  return FormatText("{}: {:.0f} {}  {}: {:.0f} {}", GetStdMsgParms(u"IDS_GPSDLG_CAP4"),
                    report.speed_mps * (miles ? kMphPerMps : kKphPerMps),
                    GetStdMsgParms(miles ? u"IDS_COMMON_MPH" : u"IDS_COMMON_KPH"), GetStdMsgParms(u"IDS_GPSDLG_CAP3"),
                    report.altitude_m * (miles ? kFeetPerMetre : 1), miles ? "f" : "m");
}

}  // namespace

Text InfoPanel::UpdateInfoPanel(const RouteSession& session, const DriveReport& report, const CIniSettings& settings) {
  if (!held_ && TicksSince(last_rotation_) > kTurnMs) Rotate(settings);
  Text text = Readout(session, report);
  return text.empty() ? session.request.query_map->Names().GetLinkName(report.match.edge) : text;
}

void InfoPanel::Rotate(const CIniSettings& settings) {
  const std::array is_on = {true, settings.GetShowLonLat(), settings.GetShowAltVelocity(), settings.GetShowEta(),
                            settings.GetShowDistance()};
  do {
    mode_ = static_cast<Mode>((mode_ + 1) % is_on.size());
  } while (!is_on[mode_]);
  last_rotation_ = TickCount();
}

Text InfoPanel::Readout(const RouteSession& session, const DriveReport& report) const {
  const bool miles = session.request.canvas->View().units == DistanceUnits::kMiles;
  if (mode_ == kPosition) {
    return FormatText("{}: {:.5f}  {}: {:.5f}", GetStdMsgParms(u"IDS_GPSDLG_CAP1"), report.fix.latitude,
                      GetStdMsgParms(u"IDS_GPSDLG_CAP2"), report.fix.longitude);
  }
  if (mode_ == kSpeed) return SpeedReadout(report, miles);

  const std::optional<Remaining>& remaining = session.progress.remaining;
  if (mode_ == kTimeLeft && remaining) {
    const TravelTimeTexts time = DescribeTravelTime(remaining->time_s);
    return FormatText("{}: {}  {}: {}", GetStdMsgParms(u"IDS_SHOWROUTE_CAP5"), time.arrival,
                      GetStdMsgParms(u"IDS_SHOWROUTE_CAP4"), time.duration);
  }
  if (mode_ == kDistanceLeft && remaining) {
    return FormatText("{}: {:.1f} {}", GetStdMsgParms(u"IDS_SHOWROUTE_CAP3"),
                      remaining->distance_m / (miles ? kMetresPerMile : 1000), miles ? "Miles" : "Kilometers");
  }
  return {};
}

}  // namespace wendomarix
