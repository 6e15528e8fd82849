/*
 * Carries out what the user asks of the main window. `DispatchCommand` sends each command to the
 * method that does the work, and most cases then call `Finish`, which lays the window out again
 * and gets guidance going if the command had stopped it. Dialogs go through `RunModal`, so that
 * `modal_` names the one on top. Changing the map is the longest path: `SwitchMap` swaps the data
 * in place, and `ReturnToMap` ends in a restart with the former map if that fails.
 */
#include "app/panel_colors.h"
#include "app/screens/about_dialog.h"
#include "app/screens/choose_map_dialog.h"
#include "app/screens/help_dialog.h"
#include "app/session/saved_route.h"
#include "app/window/main_dialog.h"
#include "app/window/menus.h"
#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"
#include "foundation/settings/folders.h"
#include "guidance/gps/dialogs/track_dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"
#include "platform/os/format.h"
#include "platform/os/process.h"
#include "platform/os/sound.h"

namespace wendomarix {

void CMainDlg::DispatchCommand(MainCommand command) {
  // Commands are dropped while the engines may be absent, since most of the cases below use them.
  if (loading_) return;
  switch (command) {
    case kDestinationMenuCommand:
    case kViewMenuCommand:
    case kSettingsMenuCommand:
      return RunMenu(command);

    case kZoomSliderCommand:
      ZoomToSlider();
      return Finish();
    case kDayCommand:
    case kNightCommand:
      Canvas().View().day_colors = command == kDayCommand;
      return RefreshAll();
    case kFlatViewCommand:
      return SetViewMode(DisplayMode::kFlat);
    case kRoadViewCommand:
      return SetViewMode(DisplayMode::kRoad);
    case kTiltedViewCommand:
      return SetViewMode(DisplayMode::kTilted);

    case kManeuverListCommand:
      if (CheckForManeuvers()) ShowManeuverList();
      return Finish();
    case kShowManeuverCommand:
      if (maneuver_list_.IsVisible()) maneuver_list_.ShowSelectedOnMap();
      return;
    case kAvoidManeuverCommand:
      return OnAvoidManeuver();
    case kCancelRouteCommand:
      CancelRoute();
      return Finish();
    case kTurnByTurnCommand:
      if (CheckForManeuvers()) RunManeuverViewer(0);
      return;
    case kShowRouteCommand:
      RunRouteOverview();
      return Finish();

    case kAddressCommand:
      RunAddressSearch();
      return Finish();
    case kFavoritesCommand:
    case kOldFavoritesCommand:
      RunFavorites();
      return Finish();
    case kHistoryCommand:
      RunHistory();
      return Finish();

    case kTripsCommand:
      RunTrips();
      return Finish();
    case kAvoidRoadsCommand:
      RunAvoidRoads();
      return Finish();

    case kPoiCommand:
      RunPoiSearch();
      return Finish();
    case kContactsCommand:
      // Without an address book there is nothing to open, and the layout and timer are as they
      // were, so `Finish` is not needed.
      if (!contacts_) return Beep();
      RunContacts();
      return Finish();

    case kGeneralSettingsCommand:
    case kMapSettingsCommand:
    case kRouteSettingsCommand:
    case kAlertsSettingsCommand:
    case kGpsSettingsCommand:
    case kLookAndFeelCommand:
      return DispatchSettingsCommand(command);
    case kGpsStatusCommand:
      RunGpsStatus();
      return Finish();

    case kTracksCommand:
      RunTrackPlayer();
      return Finish();
    case kSwitchMapCommand:
      // `SwitchMap` calls `Finish` itself when no map is chosen, and otherwise restarts the timer
      // or closes the window.
      return SwitchMap();
    case kHelpCommand:
      ShowHelp();
      return Finish();
    case kAboutCommand: {
      CAboutDlg about(this, CAboutDlg::Mode::kAbout);
      RunModal(about);
      return;
    }
    case kExitCommand:
      // This just posts the close request, so `Finish` still runs on a whole window. The user is
      // asked to confirm later, because the end code is `kClosed`.
      CloseWith(EndCode::kClosed);
      return Finish();
  }
}

void CMainDlg::Finish() {
  ShowInputPanel(false);
  Relayout();
  // A stopped timer means that the command held guidance up. The step is taken here so that the
  // window is up to date at once, and not a period later. A timer that still runs keeps its
  // rhythm.
  if (!timer_.IsRunning()) {
    OnGuidanceTimer();
    timer_.Start();
  }
  Invalidate();
  FocusUnlessPopup();
}

int CMainDlg::RunModal(Dialog& dialog) {
  // The arrival screen can open over a menu or a settings page.
  Dialog* const below = std::exchange(modal_, &dialog);
  const int result = dialog.DoModal();
  // Dialogs can nest, so the one below becomes the open one again, and not nothing.
  modal_ = below;
  // A dialog that opens during a drag takes the stylus, and no release comes.
  if (engines_) Canvas().View().dragging = false;
  return result;
}

NavigationRequest CMainDlg::RunRequestDialog(const std::function<void(NavigationRequest&)>& run) {
  timer_.Stop();
  // The dialog works on a copy. The active route's request stays as it is unless the caller uses
  // the one returned.
  NavigationRequest request = session_.request;
  // The view must be saved before the centre moves to the vehicle, or the restore below would
  // bring back the moved one.
  request.SaveMapView();
  Canvas().View().centre = session_.Vehicle();
  request.SetStart(session_.Vehicle());
  request.SetDestination(session_.Vehicle());
  run(request);
  request.RestoreMapView();
  // The restored centre is then replaced by the start of the request, which `run` may have
  // changed.
  Canvas().View().centre = request.origin.point;
  return request;
}

void CMainDlg::RunMenu(MainCommand command) {
  CPopupMenuDlg menu(this);
  FillMainMenu(menu, command);
  RunModal(menu);
}

void CMainDlg::ZoomToSlider() {
  if (session_.IsCar()) Canvas().Motion().StartManualHold();
  // The slider counts the other way round from the scale position: at 3 of 10 the canvas is given
  // 7.
  Canvas().SliderPosToScale(slider_.GetRange() - slider_.GetPos(), slider_.GetRange());
}

bool CMainDlg::CheckForManeuvers() {
  if (session_.HasManeuvers()) return true;
  ShowMessageBox(GetStdMsgParms(u"IDS_MANLIST_MSG1"), {});
  return false;
}

void CMainDlg::CancelRoute() {
  // The timer is left stopped. The dispatcher's `Finish` takes a step without the route and starts
  // it again.
  timer_.Stop();
  session_.EndRoute();
  session_.trip.RemoveAll();
  engines_->ReloadRoadBlocks();
}

void CMainDlg::OnAvoidManeuver() {
  if (!maneuver_list_.IsVisible()) return;
  const TimerPause pause(timer_);
  HideManeuverList();
  // The maneuver is asked for after the list is hidden, so the list has to keep its selection
  // while out of sight.
  session_.AvoidManeuver(maneuver_list_.ManeuverToAvoid());
  RefreshAll();
}

void CMainDlg::ShowHelp() {
  timer_.Stop();
  const Path page = GetWindowsFolder() / "wendomarix.htm";
  // The page is loaded even if the viewer will show it, as this is also the test for whether it
  // exists.
  std::optional<HelpPage> help = LoadHelpPage(page);
  if (!help) {
    ShowMessageBox(ReplaceAll(GetStdMsgParms(u"IDS_HELP_NOT_FOUND"), u"[file]", ToText(page)),
                   GetStdMsgParms(u"BTN_TXT_HELP"), Buttons::kOk, Icon::kWarning);
    return;
  }
  if (OpenInViewer(page)) return;
  CHelpDlg dialog(this, std::move(*help));
  RunModal(dialog);
}

void CMainDlg::RunTrackPlayer() {
  timer_.Stop();
  RkSimDlg dialog(this, driver_->Link(), GetCurrentMapFolder(), timer_.period_ms);
  RunModal(dialog);
  // The new period counts from the next `Start`, which `Finish` makes because the timer was
  // stopped above.
  timer_.period_ms = dialog.PlaybackStepMs();
}

void CMainDlg::SwitchMap() {
  // The route is saved, and the map's name noted, before the dialog can make another map the
  // current one.
  SavePath(session_);
  const Text previous_map = GetCurrentMapName();
  CChooseMapDlg dialog(this, CChooseMapDlg::Reason::kSwitch);
  RunModal(dialog);
  if (!dialog.Relauncher()) return Finish();

  timer_.Stop();
  session_.EndRoute();
  session_.trip.RemoveAll();
  Relayout();
  DrawMapFrame();
  // While this is set, `SaveViewState` clears the stored map position, so it must come before the
  // reload. If loading fails it stays set, and `OnDestroy` starts the program anew with it.
  restart_command_ = dialog.Relauncher();
  if (const std::vector<Path> failed_files = ReloadMapData(); !failed_files.empty())
    return ReturnToMap(previous_map, failed_files);
  // The new map is in use, so closing the window later must not launch anything.
  restart_command_.reset();
  timer_.Start();
  FocusUnlessPopup();
}

void CMainDlg::ReturnToMap(TextView previous_map, const std::vector<Path>& failed_files) {
  constexpr int kMessageMs = 4000;
  constexpr int kMessageTop = 2;
  constexpr int kMessageMargin = 8;  ///< At either side, as in the title bar.
  // The restarted program has to find the former map as the current one.
  SetCurrentMap(previous_map);
  slider_.Hide();
  Text files;
  for (const Path& file : failed_files) files += (files.empty() ? u"" : u", ") + ToText(file);
  {
    // The painter is gone before the wait begins, as it lives in this inner scope.
    WindowPainter painter = Draw();
    painter.FillRect(ClientRect(), kBlankMapColor);
    painter.SetFont(GetMainFont());
    painter.SetTextColor(kWhite);
    painter.SetBackgroundMode(BackgroundMode::kTransparent);
    // The paths are split to fit between the margins, so the window alone clips.
    painter.DrawText(FormatText("There were errors in new map data: {}! We are returning to previous map...", files),
                     ClientRect().Inset(kMessageMargin, kMessageTop),
                     {.align = Align::kCentre, .lines = Lines::kWrappedSplittingWords, .clip = false});
  }
  // The window is blocked meanwhile, which leaves the message up for four seconds before the close
  // request is posted.
  Sleep(kMessageMs);
  CloseWith(EndCode::kRestart);
}

}  // namespace wendomarix
