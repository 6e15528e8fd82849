/*
 * Opens the settings pages and applies what a changed setting entails. DispatchSettingsCommand
 * runs the page for the command, then resets the map view, saves the state and refreshes the
 * window, whether or not anything was changed. Pages whose changes are costly to apply note the
 * old value first and compare it afterwards.
 */
#include "app/settings/look_and_feel_page.h"
#include "app/settings/settings_pages.h"
#include "app/window/main_dialog.h"
#include "guidance/gps/dialogs/gps_settings_page.h"
#include "guidance/gps/dialogs/gps_status_dialog.h"

namespace wendomarix {

void CMainDlg::DispatchSettingsCommand(MainCommand command) {
  if (command == kGeneralSettingsCommand) RunGeneralSettings();
  if (command == kMapSettingsCommand) RunPage(CMapSettingsDlg(this, Canvas().View()));
  if (command == kRouteSettingsCommand) RunRouteSettings();
  if (command == kAlertsSettingsCommand) RunAlertsSettings();
  if (command == kGpsSettingsCommand) RunPage(CGpsSettingsDlg(nullptr, driver_->Link()));
  if (command == kLookAndFeelCommand) RunLookAndFeel();

  Canvas().View().angle_deg = 0;
  Canvas().View().centre = session_.Vehicle();
  // A car session keeps its progress and its match for the next guidance step.
  if (!session_.IsCar()) {
    session_.ResetProgress();
    session_.match = {};
  }
  SaveViewState();
  RefreshAll();
}

void CMainDlg::RunGeneralSettings() {
  const bool had_large_font = settings_.GetLargeButtonsFont();
  RunPage(CGeneralSettingsDlg(this, Canvas().View()));
  if (settings_.GetLargeButtonsFont() != had_large_font) ReloadInterface();
}

void CMainDlg::RunRouteSettings() {
  const RouteType type_before = settings_.GetRouteType();
  RunPage(CRouteSettingsDlg(this, session_.request));
  // A new route is requested only when the type differs and there are at least two maneuvers. The
  // trip is kept and the history gets no new entry.
  if (settings_.GetRouteType() != type_before && session_.maneuvers.Count() > 1)
    Navigate(session_.request, TripRule::kKeep, HistoryRule::kSkip);
}

void CMainDlg::RunAlertsSettings() {
  RunPage(CAlertsSettingsDlg(this));
  // Passed on without a comparison, even if the page changed nothing.
  session_.prompt.SetMode(settings_.GetVisualNotifications());
}

void CMainDlg::RunLookAndFeel() {
  const Text visual_before = GetVisualLanguage();
  const Text voice_before = GetVoiceLanguage();
  RunPage(CLookFeelSettingsDlg(this));
  // The files decide: a choice that could not be written does not hold.
  ReadLanguageFile(LanguageKind::kVisual);
  ReadLanguageFile(LanguageKind::kVoice);
  // The comparison ignores case, so "ENG" and "eng" cause no reload. If both languages changed,
  // the interface is still reloaded once.
  if (!EqualsNoCase(GetVisualLanguage(), visual_before) || !EqualsNoCase(GetVoiceLanguage(), voice_before))
    ReloadInterface();
}

void CMainDlg::RunGpsStatus() {
  timer_.Stop();
  RunPage(QoGpsDlg(this, driver_->Link(), Canvas().View().units));
}

}  // namespace wendomarix
