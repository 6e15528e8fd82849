/*
 * Turns the receiver's values, in degrees, metres and metres per second, into labelled texts,
 * converting speed and altitude to the chosen units.
 */
#include "guidance/readouts.h"

#include "foundation/interface/texts.h"
#include "platform/os/format.h"

namespace wendomarix {
namespace {

constexpr double kKphPerMps = 3.6;
constexpr double kMphPerMps = 2.237;
constexpr double kFeetPerMetre = 3.2808;

}  // namespace

Text LatitudeReadout(double latitude) { return FormatText("{}: {:.5f}", GetStdMsgParms(u"IDS_GPSDLG_CAP1"), latitude); }

Text LongitudeReadout(double longitude) {
  return FormatText("{}: {:.5f}", GetStdMsgParms(u"IDS_GPSDLG_CAP2"), longitude);
}

// Rounded to whole units: 10 m/s gives 36 in kilometres per hour and 22 in miles per hour.
Text SpeedReadout(double speed_mps, DistanceUnits units) {
  const bool miles = units == DistanceUnits::kMiles;
  return FormatText("{}: {:.0f} {}", GetStdMsgParms(u"IDS_GPSDLG_CAP4"), speed_mps * (miles ? kMphPerMps : kKphPerMps),
                    GetStdMsgParms(miles ? u"IDS_COMMON_MPH" : u"IDS_COMMON_KPH"));
}

// With miles chosen, heights are in feet: 100 m reads 328 f.
Text AltitudeReadout(double altitude_m, DistanceUnits units) {
  const bool miles = units == DistanceUnits::kMiles;
  return FormatText("{}: {:.0f} {}", GetStdMsgParms(u"IDS_GPSDLG_CAP3"), altitude_m * (miles ? kFeetPerMetre : 1),
                    miles ? "f" : "m");
}

}  // namespace wendomarix
