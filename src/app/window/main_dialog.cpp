/*
 * Takes the main window from its first paint to its end. `OnPaint` starts everything through
 * `OnStartup`, and `OfferAnotherMap` takes over if the map does not load. `ReloadInterface` and
 * `ReloadMapData` exchange the package or the map while the window stays open. `loading_` is set
 * during all of these, and keeps painting and commands away from half-built parts. Closing runs
 * from `CloseWith` or `OnClose` through `ConfirmAndEnd` to `OnDestroy`, with `end_code_` deciding
 * whether the user is asked.
 */
#include "app/window/main_dialog.h"

#include "app/screens/about_dialog.h"
#include "app/screens/choose_map_dialog.h"
#include "app/screens/splash_window.h"
#include "app/session/saved_route.h"
#include "app/window/program_icon.h"
#include "foundation/drawing/font_table.h"
#include "foundation/drawing/gdi_cache.h"
#include "foundation/drawing/work_area.h"
#include "foundation/interface/package.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "foundation/map_code_page.h"
#include "foundation/settings/folders.h"
#include "foundation/settings/languages.h"
#include "foundation/util/device.h"
#include "guidance/voice/sound_machine.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"
#include "platform/os/code_page.h"
#include "platform/os/process.h"

namespace wendomarix {

CMainDlg::CMainDlg() {
  session_.prompt.SetMode(settings_.GetVisualNotifications());
  session_.on_maneuvers_withdrawn = [this] { HideManeuverList(); };
  session_.on_maneuvers_changed = [this] { maneuver_list_.ResetScroll(); };
  maneuver_list_.on_selection = [this](bool can_avoid) { UpdateCommandBar(can_avoid); };
  maneuver_list_.on_show_maneuver = [this](int index) { RunManeuverViewer(index); };
  maneuver_list_.on_closed = [this] {
    HideManeuverList();
    RefreshAll();
  };
  popup_.on_choice = [this](PopupChoice choice, const NavigationRequest& request) { OnPopupChoice(choice, request); };
}

void CMainDlg::OnInit() { SetWindowIcon(DrawProgramIcon()); }

void CMainDlg::OnPaint(DrawContext& context) {
  // The flag is set before start-up begins, so a paint that arrives during it does not start a
  // second one.
  if (!std::exchange(started_, true) && !OnStartup()) OfferAnotherMap();
  // Under a dialog the view is painted only if guidance goes on, since a command that stopped the
  // timer may be using the canvas for itself.
  if (!loading_ && (!modal_ || timer_.IsRunning())) view_.DrawAll(context, Pan());
}

bool CMainDlg::OnStartup() {
  ReadLanguageFile(LanguageKind::kVoice);
  ReadLanguageFile(LanguageKind::kVisual);
  LoadAllInterfaceData();
  DisableExternalPowerIdle();
  ApplyInterface();
  settings_.ReportDamagedSettings();
  contacts_ = ContactStore::Open(GetContactsFolder());

  CSplashWnd splash(*this);
  for (const int percent : {0, 10, 20, 30, 40}) splash.SetProgress(percent);
  engines_ = MapEngines::Open().engines;
  // `loading_` stays set here, so the window takes no commands while another map is offered.
  if (!engines_) return false;
  splash.SetProgress(50);
  // The map's code page is known only once the map is open, by which time the texts have been
  // loaded. They are loaded again if it is not the default one.
  if (GetMapCodePage() != kDefaultCodePage) ReloadPackage();
  engines_->AttachPois();
  splash.SetProgress(60);
  engines_->RestoreView();
  for (const int percent : {70, 80}) splash.SetProgress(percent);
  driver_ = std::make_unique<CERkAutoDriver>(Canvas(), engines_->query_map, engines_->graph);
  BindEngines();
  splash.SetProgress(90);
  maneuver_list_.Create(*this, ClientRect());
  guidance_.SetVoiceFolder(GetVoiceFolder());
  splash.SetProgress(100);

  CAboutDlg agreement(nullptr, CAboutDlg::Mode::kAgreement);
  RunModal(agreement);
  splash.Destroy();
  slider_.Create(*this, ClientRect(), kZoomSliderCommand);
  LoadPath(session_);
  session_.request.SetStart(session_.Vehicle());
  Relayout();
  FocusUnlessPopup();
  timer_.Start();
  // The refusal is acted on after the set-up is complete, so the normal shutdown applies. This end
  // code brings no question.
  if (agreement.WasDeclined()) CloseWith(EndCode::kAgreementDeclined);
  loading_ = false;
  return true;
}

void CMainDlg::OfferAnotherMap() {
  CChooseMapDlg dialog(nullptr, CChooseMapDlg::Reason::kLoadFailed);
  RunModal(dialog);
  restart_command_ = dialog.Relauncher();
  CloseWith(restart_command_ ? EndCode::kRestart : EndCode::kStartFailed);
}

void CMainDlg::ApplyInterface() {
  SetTitle(GetStdMsgParms(u"IDS_APPLICATIONNAME"));
  RequestWorkAreaUpdate();
  GetClientAreaRect(*this);
  Bar().SetImages(LoadStdBitmapPiece(u"COMMANDBAR_MAIN"));
  UpdateCommandBar();
  view_.LoadPictures();
  if (popup_.Exists()) popup_.LayoutButtons();
}

// Needs open engines, because their skin is reloaded too. The window takes its texts and pictures
// from the new package before that.
void CMainDlg::ReloadPackage() {
  FreeInterfaceData();
  LoadAllInterfaceData();
  ApplyInterface();
  engines_->ReloadSkin();
}

void CMainDlg::ReloadInterface() {
  // The pause ends with the method, so no guidance step can meet maneuvers or pictures that are
  // still being replaced.
  const TimerPause pause(timer_);
  const WaitCursor wait_cursor;
  loading_ = true;
  ReloadPackage();
  // The maneuvers hold texts of the package.
  session_.RebuildManeuvers();
  maneuver_list_.Create(*this, ClientRect());
  guidance_.SetVoiceFolder(GetVoiceFolder());
  loading_ = false;
  Relayout();
  if (!InRoadView()) Canvas().DrawMapInSlices(Tilt::kAllowed);
  Invalidate();
}

// Both the engines and the driver must exist. The route type comes from the settings, which is how
// it survives a change of map: `SaveViewState` stores it before the request is emptied.
void CMainDlg::BindEngines() {
  const RouteCost cost = settings_.GetRouteType() == RouteType::kShortest ? RouteCost::kShortest : RouteCost::kQuickest;
  session_.request.BindEngines(Canvas(), engines_->query_map, driver_.get(), engines_->graph, cost);
  engines_->ReloadRoadBlocks();
}

std::vector<Path> CMainDlg::ReloadMapData() {
  const WaitCursor wait_cursor;
  loading_ = true;
  SaveViewState();
  timer_.period_ms = GuidanceTimer::kUsualPeriodMs;
  guidance_.Reset();
  view_.ClearStatus();
  // The popup and the request let go of the old engines before these are destroyed. The driver is
  // kept, and is bound to the new ones further down.
  popup_.Unbind();
  session_.request = {};
  engines_.reset();
  FreeCachedPatternBrushes();

  OpenedMap opened = MapEngines::Open();
  engines_ = std::move(opened.engines);
  // The window is left without engines and with `loading_` set. The caller has to close it, as
  // `SwitchMap` does through `ReturnToMap`.
  if (!engines_) return opened.failed_files;
  engines_->AttachPois();
  engines_->RestoreView();
  driver_->Rebind(Canvas(), engines_->query_map, engines_->graph);
  BindEngines();
  view_.SetMode(DisplayMode::kFlat);
  ShowSliderIfUsable();
  LoadPath(session_);
  session_.request.SetStart(session_.Vehicle());
  Relayout();
  Canvas().DrawMapInSlices();
  loading_ = false;
  Invalidate();
  return {};
}

void CMainDlg::SaveViewState() {
  // After a failed load there is no view to store, but the settings below are still dealt with.
  if (engines_ && driver_) {
    settings_.SetRouteType(session_.request.cost == RouteCost::kShortest ? RouteType::kShortest : RouteType::kQuickest);
    engines_->SaveView(settings_);
  }
  // The next map opens at its own centre.
  if (restart_command_) settings_.SetMapPosition({SavedMapPosition::kNone, SavedMapPosition::kNone});
  settings_.ReloadSettings();
}

void CMainDlg::CloseWith(EndCode code) {
  end_code_ = code;
  // The close is posted, not carried out, so the calling method can run to its end.
  PostClose();
}

void CMainDlg::OnClose() {
  if (modal_) modal_->SendClose();
  // A reason given by `CloseWith` is kept. With `kClosed` the user is asked, while a restart, for
  // instance, goes ahead without a question.
  if (!end_code_) end_code_ = EndCode::kClosed;
  OnCancel();
}

void CMainDlg::ConfirmAndEnd(bool ask) {
  // While the maneuver list is open, a request to close takes away the list and not the window.
  if (maneuver_list_.IsVisible()) {
    HideManeuverList();
    return RefreshAll();
  }
  if (ask && ShowMessageBox(GetStdMsgParms(u"IDS_CONFIRM_EXIT"), GetStdMsgParms(u"IDS_APPLICATIONNAME"),
                            Buttons::kYesNo, Icon::kQuestion) != Answer::kYes) {
    return;
  }
  if (modal_) modal_->SendClose();
  // The agreement screen refuses a close request, but the user has just confirmed this one.
  if (modal_ && loading_) modal_->EndDialog(kDialogCancel);
  EndDialog(kDialogCancel);
}

void CMainDlg::OnDestroy() {
  // The route in the current map's folder is not this window's to replace when that map was never loaded.
  const bool owns_saved_route = end_code_ != EndCode::kRestart;
  loading_ = true;
  timer_.Stop();
  popup_.Unbind();
  popup_.Destroy();
  // The view and the route type are read from the engines and the request, so this comes before
  // either is let go.
  SaveViewState();
  RestoreExternalPowerIdle();
  ReleaseSoundMachine();
  if (owns_saved_route) SavePath(session_);
  maneuver_list_.Destroy();
  // Taken down from user to used: the request refers to the driver and the engines, and the driver
  // to the engines.
  session_.request = {};
  driver_.reset();
  engines_.reset();
  RequestWorkAreaUpdate();
  FreeFontTable();
  FreeInterfaceData();
  // The new process starts last, when the settings are stored and the engines and the package are
  // released.
  if (restart_command_) StartProcess(*restart_command_);
}

}  // namespace wendomarix
