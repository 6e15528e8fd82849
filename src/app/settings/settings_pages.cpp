/*
 * Fills the settings pages with captions and rows of check boxes and radio buttons. `BuildPage`
 * reads the present state from the view, the request or the stored settings, then hands
 * `AddChoices` a table whose rows give a text key, a kind, a top position, whether the row is set
 * and, where needed, a function that stores a change. Choices kept in the view or the request are
 * written there and into the settings. The `Flag` rows name a getter and a setter of the settings
 * instead.
 */
#include "app/settings/settings_pages.h"

#include "display/map_canvas.h"
#include "foundation/interface/skin.h"
#include "guidance/navigation_request.h"

namespace wendomarix {

void CGeneralSettingsDlg::BuildPage() {
  const bool miles = view_.units == DistanceUnits::kMiles;
  // One function serves both radio buttons, true for miles and false for kilometres, so the
  // kilometres row below needs none of its own.
  const auto store_miles = [this](bool on) {
    view_.units = on ? DistanceUnits::kMiles : DistanceUnits::kKilometres;
    Settings().SetDistanceUnits(view_.units);
  };
  AddCaption(u"IDC_KM_MILES", 35);
  AddCaption(u"BTN_TXT_APPLICATIONFONTS", 105);
  AddCaption(u"IDS_S_ON_MAP_INFO", 155);
  AddChoices({
      {u"IDC_MILE_SETTINGS_TEXT", ButtonKind::kFirstRadio, 60, miles, store_miles},
      {u"IDC_KM_SETTINGS_TEXT", ButtonKind::kRadio, 80, !miles},
      Flag(u"IDC_LARGEBUTTONSFONT_EXPLAIN", 130, &CIniSettings::GetLargeButtonsFont,
           &CIniSettings::SetLargeButtonsFont),
      Flag(u"IDC_LON_LAT", 180, &CIniSettings::GetShowLonLat, &CIniSettings::SetShowLonLat),
      Flag(u"IDC_ALT_VELOC", 200, &CIniSettings::GetShowAltVelocity, &CIniSettings::SetShowAltVelocity),
      Flag(u"IDC_ETA", 220, &CIniSettings::GetShowEta, &CIniSettings::SetShowEta),
      Flag(u"IDC_DISTANCE", 240, &CIniSettings::GetShowDistance, &CIniSettings::SetShowDistance),
  });
}

void CMapSettingsDlg::BuildPage() {
  const auto store_heading_up = [this](bool on) {
    view_.heading_up = on;
    Settings().SetHeadingUp(on);
    // The day or night colours are stored together with the orientation, as the view holds them at
    // that moment.
    Settings().SetDaySkin(view_.day_colors);
  };
  const auto store_auto_zoom = [this](bool on) {
    view_.auto_zoom = on;
    Settings().SetAutoZoom(on);
  };
  const auto store_large_font = [this](bool on) { StoreMapFont(on); };
  // The north-up text may need more height than one row. Whatever stands below it moves down by
  // the same amount: with an extra of 14, the zoom caption goes from 105 to 119 and the font row
  // from 180 to 194.
  const int extra = SecondLineHeight(u"IDC_NORTH_UP");
  AddCaption(u"IDC_MAP_ORIENTATION", 35);
  AddCaption(u"BTN_TXT_AUTO_ZOOM", 105 + extra);
  AddCaption(u"BTN_TXT_MAPFONTS", 155 + extra);
  AddChoices({
      {u"IDC_HEADINGS_UP", ButtonKind::kFirstRadio, 60, view_.heading_up, store_heading_up},
      {u"IDC_NORTH_UP", ButtonKind::kRadio, 80, !view_.heading_up, {}, kRowHeight + extra},
      {u"IDC_AUTOZOOM", ButtonKind::kCheckBox, 130 + extra, view_.auto_zoom, store_auto_zoom},
      {u"IDC_LARGEMAPFONT_EXPLAIN", ButtonKind::kCheckBox, 180 + extra, view_.font.large, store_large_font},
  });
}

void CMapSettingsDlg::StoreMapFont(bool large) {
  const MapFontScale scale = GetMapFontParms(large ? u"LARGE" : u"SMALL");
  // A scale counts only if both its parts are above zero. With 3 over 0, for example, the default
  // scale is taken, so no zero divisor reaches the view or the settings.
  view_.font = {large, scale.numerator > 0 && scale.denominator > 0 ? scale : MapFontScale()};
  Settings().SetMapFontSettings(view_.font);
}

void CRouteSettingsDlg::BuildPage() {
  const bool car = request_.canvas->View().vehicle_mode == VehicleType::kCar;
  const auto store_car = [this](bool on) {
    const VehicleType vehicle = on ? VehicleType::kCar : VehicleType::kPedestrian;
    request_.canvas->View().vehicle_mode = vehicle;
    Settings().SetVehicleType(vehicle);
  };
  const bool shortest = request_.cost == RouteCost::kShortest;
  const auto store_shortest = [this](bool on) {
    request_.cost = on ? RouteCost::kShortest : RouteCost::kQuickest;
    Settings().SetRouteType(on ? RouteType::kShortest : RouteType::kQuickest);
  };
  const int extra = SecondLineHeight(u"IDC_PEDE_EXPLAIN");
  AddCaption(u"IDC_PEDEST_CAR_MODE", 35);
  AddCaption(u"IDC_QUICK_SHORT_MODE", 105 + extra);
  // The order in the table is not the order on the screen. The pedestrian row opens its radio
  // group but lies at 80, below the car row at 60, which is why the car row gets no extra height.
  AddChoices({
      {u"IDC_PEDE_EXPLAIN", ButtonKind::kFirstRadio, 80, !car, {}, kRowHeight + extra},
      {u"IDC_CAR_EXPLAIN", ButtonKind::kRadio, 60, car, store_car},
      {u"IDC_SHORT_EXPLAIN", ButtonKind::kFirstRadio, 150 + extra, shortest, store_shortest},
      {u"IDC_QUICK_EXPLAIN", ButtonKind::kRadio, 130 + extra, !shortest},
  });
}

void CAlertsSettingsDlg::BuildPage() {
  using enum VisualNotifications;
  const VisualNotifications stored = Settings().GetVisualNotifications();
  // A stored value other than text or sign counts as none, so exactly one of the three radio
  // buttons starts out set.
  const VisualNotifications current = stored == kText || stored == kSign ? stored : kNone;
  const auto visual = [&](TextView text_key, ButtonKind kind, int top, VisualNotifications value) {
    // Three buttons share this setting, and each has its own function. A button that goes off must
    // write nothing, or it could overwrite the value of the one that went on. The value is
    // captured by copy because the function outlives this call.
    return Choice{text_key, kind, top, current == value, [this, value](bool on) {
                    if (on) Settings().SetVisualNotifications(value);
                  }};
  };
  AddCaption(u"IDS_S_VOICE", 34);
  AddCaption(u"IDS_VISUAL_NOTIFICATIONS", 181);
  AddChoices({
      Flag(u"IDC_VOICE_YAOTSL", 58, &CIniSettings::GetVoiceOverSpeedLimit, &CIniSettings::SetVoiceOverSpeedLimit),
      Flag(u"IDC_VOICE_ROUTE_RECALC", 82, &CIniSettings::GetVoiceRouteRecalc, &CIniSettings::SetVoiceRouteRecalc),
      Flag(u"IDC_VOICE_LOW_SIGNAL", 106, &CIniSettings::GetVoiceLowSignal, &CIniSettings::SetVoiceLowSignal),
      Flag(u"IDC_VOICE_NO_GPS", 130, &CIniSettings::GetVoiceNoGps, &CIniSettings::SetVoiceNoGps),
      Flag(u"IDC_VOICE_START_NAVIGATION", 154, &CIniSettings::GetVoiceStartNavigation,
           &CIniSettings::SetVoiceStartNavigation),
      visual(u"IDS_VERBAL_VISUAL", ButtonKind::kFirstRadio, 202, kText),
      visual(u"IDS_SIGN_VISUAL", ButtonKind::kRadio, 224, kSign),
      visual(u"IDS_NO_VISUAL", ButtonKind::kRadio, 246, kNone),
  });
}

}  // namespace wendomarix
