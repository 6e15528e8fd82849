/*
 * Plays the user of the whole program: it installs a map, runs the application through `Start` and
 * turns taps, requests and recorded drives into steps of time. The window exists only while the
 * application runs, so `Launch` must come before any call that touches the window, the session or
 * the canvas. `Simulate` makes the fixes that `Drive` plays back.
 */
#include "support/navigator.h"

#include "app/nav_app.h"
#include "drivesim/receiver.h"
#include "foundation/settings/maps.h"
#include "foundation/settings/settings_file.h"
#include "support/build_folders.h"

namespace wendomarix {
namespace {

/// Longer than all the times in which the program takes a tap for the bounce of the one before.
constexpr int kPauseMs = 900;

}  // namespace

Navigator::Navigator(const Path& map_folder, Size screen_size) : UiDriver(screen_size) {
  // The name is both the map's folder in the installation and the one chosen as the current map.
  const std::string name = map_folder == SampleTown() ? "Millbrook" : "Test";
  InstallMap(map_folder, name);
  SetCurrentMap(FromUtf8(name));
}

Path Navigator::SampleTown() { return BuildFolder() / "maps" / "Millbrook"; }

void Navigator::InstallMap(const Path& map_folder, std::string_view name) const { copy(map_folder, *this / name); }

void Navigator::Launch() {
  CloseIni();
  Start([this] {
    CNavApp app;
    // Set before `InitInstance`, because the test needs the window while that call is still
    // running the program.
    window_ = &app.MainWindow();
    app.InitInstance();
    // `app` lives only in this function, so the pointer is cleared before the window goes, and the
    // end code is fetched while the window still exists.
    end_code_ = std::exchange(window_, nullptr)->GetEndCode();
  });
}

void Navigator::LaunchAndAgree() {
  Launch();
  Choose({"I agree"});
}

void Navigator::Exit() {
  RequestClose();
  Tap("Yes");
}

void Navigator::Choose(std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    Tap(text);
    Advance(kPauseMs);
  }
}

void Navigator::TapOnMap(GeoPoint place) {
  // The canvas counts its points from the corner of the map area, so that corner is added before
  // the change to screen coordinates.
  Tap(window_->ToScreen(window_->Layout().map.TopLeft() + Canvas().GeoToScreen(place).value().point));
  Advance(kPauseMs);
}

void Navigator::NavigateTo(GeoPoint place) {
  NavigationRequest request = Session().request;
  request.SetStart(Session().Vehicle());
  request.SetDestination(place);
  // The request is captured by value, since the posted call may run after this function's own
  // variables are gone. The tick that follows gives the window time to run it.
  window_->Post([window = window_, request] {
    window->Navigate(request, TripRule::kClear, HistoryRule::kAdd);
    window->RefreshAll();
  });
  Advance(kTickMs);
}

void Navigator::StartFrom(GeoPoint place) {
  Canvas().SetCurrentPosition(place);
  Session().request.SetStart(place, {.centre_view = true});
  Advance(kTickMs);
}

std::vector<drivesim::Fix> Navigator::Simulate(const Route* route, double speed_mps) const {
  const NavigationRequest& request = Session().request;
  // The fixes are one tick apart and start at the manual clock's present time, its fixed start
  // plus the ticks gone by.
  return drivesim::SimulateDrive(*request.query_map, route ? *route : *request.route,
                                 {.speed_mps = speed_mps,
                                  .interval_ms = kTickMs,
                                  .start_utc_ms = ManualClock::kStartUtcSeconds * 1000 + TickCount(),
                                  .standing_ms = 2000});
}

bool Navigator::Drive(std::span<const drivesim::Fix> fixes, const std::function<bool()>& stop) {
  const Path track = *this / "track";
  WriteWholeFile(track, drivesim::ToTrack(fixes));
  GPSSensor& link = Session().request.auto_driver->Link();
  link.StartPlayback(track, u"track");
  bool stopped = false;
  // The track starts again at its end.
  for (std::int64_t played = 0; !stopped;) {
    // Playback is over when the position reaches the size or falls back: after 0, 80 and 160, a
    // position of 80 means a second round. `stop` is asked only after a tick, so a track that is
    // at its end at once gives false without asking.
    const auto [position, size] = link.GetRecordPosition();
    if (position == size || position < played) break;
    played = position;
    Advance(kTickMs);
    stopped = stop();
  }
  link.StopPlayback();
  return stopped;
}

}  // namespace wendomarix
