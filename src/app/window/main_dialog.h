#pragma once

#include <memory>

#include "app/cursor/cursor_popup.h"
#include "app/screens/maneuver_list_window.h"
#include "app/session/guidance_step.h"
#include "app/session/map_engines.h"
#include "app/window/commands.h"
#include "app/window/guidance_timer.h"
#include "app/window/main_view.h"
#include "app/window/stylus_gesture.h"
#include "foundation/fatal_error.h"
#include "platform/gui/dialog.h"
#include "platform/os/contacts/contact_store.h"
#include "ui/zoom_slider.h"

namespace wendomarix {

enum class PlaceResult;

/// The main window. It owns the engines and the active route, orders start-up and shutdown, and routes every input and
/// command to the parts that do the work.
class CMainDlg : public Dialog {
 public:
  /// Told of each guidance step before the window acts on it.
  std::function<void(const StepOutcome&)> on_step;

  CMainDlg();

  /// Why the window closes; nothing while it runs.
  std::optional<EndCode> GetEndCode() const { return end_code_; }
  RouteSession& Session() { return session_; }
  const MainLayout& Layout() const { return view_.Layout(); }

  /// Calculates and starts the route to the request's destination, with the timer paused.
  void Navigate(const NavigationRequest& request, TripRule trip_rule, HistoryRule history_rule);
  void RefreshAll();

 private:
  // main_dialog.cpp: the window's life.
  void OnInit() override;
  void OnPaint(DrawContext& context) override;
  void OnClose() override;
  void OnOk() override { ConfirmAndEnd(!end_code_ || end_code_ == EndCode::kClosed); }
  void OnCancel() override { ConfirmAndEnd(end_code_ == EndCode::kClosed); }
  void OnDestroy() override;
  bool OnStartup();
  void OfferAnotherMap();
  void ConfirmAndEnd(bool ask);
  void CloseWith(EndCode code);
  void ApplyInterface();
  void ReloadInterface();
  void ReloadPackage();
  void BindEngines();
  /// Gives the files that kept the new map from loading; none once it has loaded.
  std::vector<Path> ReloadMapData();
  void SaveViewState();

  // main_guidance.cpp: what the timer does, and the layout.
  void OnTimer(int id) override;
  void OnGuidanceTimer();
  void Arrive();
  void ShowArrival();
  void Recalculate();
  void Relayout();
  void SetViewMode(DisplayMode mode);
  bool InRoadView() const { return view_.Mode() == DisplayMode::kRoad; }
  void DrawMapFrame(Redraw redraw = Redraw::kIfChanged);
  void ShowSliderIfUsable();
  void SyncZoomSlider();
  void ShowManeuverList();
  void HideManeuverList();
  void UpdateCommandBar(bool can_avoid = false);
  void FocusUnlessPopup();
  std::optional<Point> Pan() const;

  // main_input.cpp: keys, stylus and the map cursor popup.
  bool WantsAllKeys() const override { return true; }
  void OnInputPanelChanged() override;
  void OnKeyDown(Key key) override;
  void OnKeyUp(Key key) override;
  void OnStylusDown(Point point) override;
  void OnStylusMove(Point point) override;
  void OnStylusUp(Point point) override;
  void EndPan();
  void OnMapTap(Point point);
  void OnPopupChoice(PopupChoice choice, NavigationRequest request);

  // main_commands.cpp: the dispatcher, and what its commands share.
  void OnCommand(int command) override { DispatchCommand(static_cast<MainCommand>(command)); }
  void DispatchCommand(MainCommand command);
  /// Ends a command: lays out anew and, if the command has stopped the timer, takes a step and starts it again.
  void Finish();
  int RunModal(Dialog& dialog);
  /// Stops the timer and lends `run` a copy of the request, with both ends at the vehicle and the view saved.
  NavigationRequest RunRequestDialog(const std::function<void(NavigationRequest&)>& run);
  void RunMenu(MainCommand command);
  void ZoomToSlider();
  bool CheckForManeuvers();
  void CancelRoute();
  void OnAvoidManeuver();
  void RunTrackPlayer();
  /// In the desktop's viewer, or else in a page of its own.
  void ShowHelp();
  void SwitchMap();
  void ReturnToMap(TextView previous_map, const std::vector<Path>& failed_files);

  // settings_commands.cpp: the settings pages, under which guidance goes on, and the GPS status.
  void DispatchSettingsCommand(MainCommand command);
  void RunPage(Dialog&& page) { RunModal(page); }
  void RunGeneralSettings();
  void RunRouteSettings();
  void RunAlertsSettings();
  void RunLookAndFeel();
  void RunGpsStatus();

  // route_commands.cpp: the screens that show the active route.
  void RunRouteOverview();
  void RunManeuverViewer(int maneuver_index);

  // place_commands.cpp: the address search, the favourites and the recent destinations.
  /// `RunRequestDialog` for a place dialog. The route to its place starts when `run` gives that result.
  void ChooseDestination(HistoryRule history_rule, const std::function<PlaceResult(NavigationRequest&)>& run);
  void RunAddressSearch();
  void RunFavorites();
  void RunHistory();
  void AddTappedPlaceToFavorites(NavigationRequest& request);

  // search_commands.cpp: the points of interest and the contacts.
  void RunPoiSearch();
  void RunContacts();

  // trip_commands.cpp: the trips and the roads to avoid.
  void RunTrips();
  void RunAvoidRoads();

  CMapCanvas& Canvas() { return engines_->canvas; }

  CIniSettings settings_;
  /// While set, the window takes nothing but a close request: it is starting, changing maps, or has failed to.
  bool loading_ = true;
  bool started_ = false;
  std::optional<EndCode> end_code_;
  std::optional<Path> restart_command_;
  Dialog* modal_ = nullptr;  ///< The dialog or menu that is open over the window.

  std::optional<ContactStore> contacts_;  ///< Nothing when the address book could not be opened.
  std::unique_ptr<MapEngines> engines_;
  std::unique_ptr<CERkAutoDriver> driver_;
  RouteSession session_;
  GuidanceStep guidance_{session_};
  GuidanceTimer timer_{*this};

  MainView view_{session_};
  CZoomSlider slider_;
  CManeuverListWnd maneuver_list_{session_.request, session_.maneuvers};
  CMapCursorPopup popup_;
  StylusGesture gesture_;
};

}  // namespace wendomarix
