/*
 * Draws the state of the GPS link as a few text rows above a picture of the sky. Each repaint
 * takes one snapshot and hands it to the helpers, so the rows, the date and the satellites belong
 * to the same moment. During playback the track's own protocol decides how the date is read, and
 * the link's status is not shown. The repaint timer stops while the settings page is open, and
 * `settings_page_` lets this dialog close that page before itself.
 */
#include "guidance/gps/dialogs/gps_status_dialog.h"

#include <algorithm>
#include <cmath>

#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "guidance/gps/dialogs/gps_settings_page.h"
#include "guidance/gps/gps_time.h"
#include "guidance/readouts.h"
#include "platform/os/format.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr int kSettingsCommand = 1922;
constexpr int kRedrawTimer = 682;
constexpr int kRedrawPeriodMs = 1000;
constexpr int kMargin = 3;

constexpr Color kGreen = Color::FromRgb(0x00FF00);
constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kYellow = Color::FromRgb(0xFFFF00);

/// A receiver that has not heard the date yet gives one outside these ranges.
bool IsKnownDate(int date_or_week, GpsProtocol protocol) {
  // The week must still be as the receiver counts it, below 1024. One that `UnwrapWeek` has raised
  // would fail this test.
  if (protocol == GpsProtocol::kSirf) return date_or_week >= 70 && date_or_week <= 1000;
  // NMEA writes a date as day, month, year, so 150624 gives the year 24. The years 0 and 51 to 99
  // are refused.
  const int year = date_or_week % 100;
  return protocol == GpsProtocol::kNmea && year >= 1 && year <= 50;
}

/// A SiRF receiver's weeks start again every 19.6 years. This gives the turn that lies nearest to the system's clock.
int UnwrapWeek(int week, int seconds) {
  constexpr int kWeeksPerTurn = 1024;
  // Taking off `seconds`, the time within the week, compares the start of the receiver's week with
  // the clock.
  const double weeks_now = static_cast<double>(UtcSecondsNow() - kFirstSirfWeekUtcSeconds - seconds) / kSecondsPerWeek;
  // With week 300 and a clock at 2340.2 weeks, (2340.2 - 300) / 1024 is 1.99, which rounds to 2
  // turns and gives week 2348. The clock may be wrong by almost half a turn, 512 weeks, without
  // changing the result. A clock set too early cannot give a negative turn.
  return week + kWeeksPerTurn * std::max(0, static_cast<int>(std::lround((weeks_now - week) / kWeeksPerTurn)));
}

/// The share of the way to its satellite that a signal's ray covers. The strongest overshoot a little.
double RayShare(int signal_level) {
  constexpr int kWeakestLevel = 28;
  constexpr int kStrongestLevel = 50;
  // Level 28 and below give 1/22, so even the weakest signal has a short ray; 39 gives 12/22, and
  // 50 and above give 23/22.
  return (std::clamp(signal_level, kWeakestLevel, kStrongestLevel) - kWeakestLevel + 1.0) /
         (kStrongestLevel - kWeakestLevel);
}

void DrawSatellites(DrawContext& context, const GpsSnapshot& snapshot, const SatelliteGeometry& sky, Point origin) {
  std::vector<int> channels;
  for (int channel = 0; channel < kGpsChannels; ++channel) {
    // A channel counts only with both a signal and a satellite number. The place drawn below
    // belongs to the channel in the skin, so it does not show where the satellite stands in the
    // sky.
    if (snapshot.signal_levels[channel] != 0 && snapshot.satellite_numbers[channel] > 0) channels.push_back(channel);
  }
  const Point centre = origin + sky.centre;
  context.SetPen({kWhite, 2});
  // All the white lines are drawn before the first green ray, so that none of them crosses over a
  // ray near the centre.
  for (const int channel : channels) context.DrawLine(origin + sky.positions[channel], centre);

  const int half_label = context.GetFont().AverageCharWidth();
  context.SetPen({kGreen, 4});
  context.SetTextColor(kYellow);
  for (const int channel : channels) {
    const Point place = origin + sky.positions[channel];
    const Point ray = place - centre;
    const double share = RayShare(snapshot.signal_levels[channel]);
    context.DrawLine(centre, centre + Point{static_cast<int>(ray.x * share), static_cast<int>(ray.y * share)});
    const int bottom = place.y - kMargin;
    context.DrawText(FormatText("{}", snapshot.satellite_numbers[channel]),
                     {place.x - half_label, bottom - context.GetFont().Height(), place.x + half_label, bottom},
                     {.align = Align::kCentre, .clip = false});
  }
}

}  // namespace

void QoGpsDlg::OnInit() {
  sky_ = GetSatelliteSkin();
  Bar().ShowPanelToggle(false);
  Bar().SetImages(LoadStdBitmapPiece(u"MENU_GPS"));
  // The settings cannot be opened while a track plays.
  Bar().SetButtons({{kSettingsCommand, GetStdMsgParms(u"IDS_MENU_SETTINGS_GPS"), 0, !IsPlaying()}});
  SetTimer(kRedrawTimer, kRedrawPeriodMs);
}

void QoGpsDlg::OnCommand(int command) {
  if (command != kSettingsCommand) return;
  // No repaints are asked for while the page covers this dialog; the timer and one repaint come
  // back after it closes.
  KillTimer(kRedrawTimer);
  CGpsSettingsDlg page(this, link_);
  // The page lives on the stack, so the pointer must be cleared before this method returns.
  // `OnClose` would otherwise reach a page that is gone.
  settings_page_ = &page;
  page.DoModal();
  settings_page_ = nullptr;
  SetTimer(kRedrawTimer, kRedrawPeriodMs);
  Invalidate();
}

void QoGpsDlg::OnKeyUp(Key key) {
  if (key == Key::kEnter) PostClose();
}

void QoGpsDlg::OnClose() {
  // The page runs its modal loop inside `OnCommand`, so it has to end first for that call to
  // return.
  if (settings_page_) settings_page_->SendClose();
  Dialog::OnClose();
}

void QoGpsDlg::DrawStatus(DrawContext& context) {
  const Rect client = ClientRect();
  // The sky picture is centred along the bottom edge. The satellites are placed relative to the
  // same origin, so they move with it.
  const Point sky_origin{(client.right - sky_.picture.Width()) / 2, client.bottom - sky_.picture.Height()};
  context.FillRect(client, kBlack);
  context.Blit(sky_origin, sky_.picture);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetTextColor(kWhite);

  const GpsSnapshot snapshot = link_.GetSnapshot();
  const int line = context.GetFont().Height();
  const int control = GetStdControlHeight();
  const auto draw_row = [&](int top, TextView left, TextView right) {
    context.DrawText(left, {kMargin, top, client.right / 2, top + line});
    context.DrawText(right, {client.right / 2 + kMargin, top, client.right, top + line});
  };
  const int satellites = snapshot.satellites_with_signal;
  draw_row(kMargin, FormatText("{}:{:2} ", GetStdMsgParms(u"IDS_GPSDLG_CAP5"), satellites), {});
  draw_row(kMargin + control, LatitudeReadout(snapshot.position.latitude),
           LongitudeReadout(snapshot.position.longitude));
  // With a line of 16 and a control height of 24, the rows start at 3, 27 and 59, the status line
  // at 75 and the date at 99.
  draw_row(kMargin + control + 2 * line, AltitudeReadout(snapshot.altitude_m, units_),
           SpeedReadout(snapshot.speed_mps, units_));

  const int status_top = kMargin + control + 3 * line;
  const Rect status{kMargin, status_top, client.right, status_top + control};
  DrawStatusLine(context, snapshot, status);
  DrawDateAndTime(context, snapshot, {kMargin, status.bottom, client.right, status.bottom + line});
  DrawSatellites(context, snapshot, sky_.geometry, sky_origin);
}

void QoGpsDlg::DrawStatusLine(DrawContext& context, const GpsSnapshot& snapshot, const Rect& rect) const {
  const auto draw = [&](TextView text, const BoxColors& colors) {
    DrawTextBox(context, text, rect, colors, {.align = Align::kCentre, .lines = Lines::kSingle}, FontChoice::kCurrent);
  };
  // Playback comes first, as the data then come from the file and the port's status says nothing
  // about them.
  if (IsPlaying()) {
    return draw(FormatText("{} {} - {}", GetStdMsgParms(u"IDS_GPSDLG_MSG1"), link_.GetRecordFileName(),
                           snapshot.protocol == GpsProtocol::kNmea ? "NMEA" : "SiRF"),
                {kGreen, kBlack});
  }
  const GpsStatus status = link_.GetStatus();
  // A working receiver leaves the line empty. Of the other states, all but the two named below
  // share the last text.
  if (status == GpsStatus::kFix) return;
  draw(GetStdMsgParms(status == GpsStatus::kNoPort   ? u"IDS_GPSDLG_ERR1"
                      : status == GpsStatus::kNoData ? u"IDS_GPSDLG_ERR3"
                                                     : u"IDS_GPSDLG_ERR4"),
       {kRed, kWhite});
}

void QoGpsDlg::DrawDateAndTime(DrawContext& context, const GpsSnapshot& snapshot, const Rect& rect) const {
  constexpr double kDateShare = 0.755;
  const GpsProtocol protocol = IsPlaying() ? snapshot.protocol : link_.GetGSPParmsState().protocol;
  const bool sirf = protocol == GpsProtocol::kSirf;
  // For a SiRF track only the low 16 bits of the week count: 65836 becomes 300.
  int date_or_week = sirf && IsPlaying() ? static_cast<std::uint16_t>(snapshot.date_or_week) : snapshot.date_or_week;
  // Without a known date the time is left out too. The test has to come before the week is
  // unwrapped.
  if (!IsKnownDate(date_or_week, protocol)) return;

  const int seconds = static_cast<int>(snapshot.time_value / 1000.0);
  if (sirf) date_or_week = UnwrapWeek(date_or_week, seconds);
  // The split is a share of the right edge, not of the rectangle's width: 240 gives 181.
  const int split = static_cast<int>(rect.right * kDateShare);
  context.DrawText(FormatGpsDate(date_or_week, seconds, protocol), {rect.left, rect.top, split, rect.bottom});
  context.DrawText(FormatGpsTime(date_or_week, seconds, protocol) + u" ", {split, rect.top, rect.right, rect.bottom},
                   {.align = Align::kRight});
}

}  // namespace wendomarix
