#pragma once

#include <initializer_list>
#include <span>

#include "app/window/main_dialog.h"
#include "drivesim/drive.h"
#include "support/install_tree.h"
#include "support/ui_driver.h"

namespace wendomarix {

/// The whole program in a temporary installation, and its user. No receiver is connected, unless a test makes a
/// `PseudoTerminal` before the start.
class Navigator : public InstallTree, public UiDriver {
 public:
  static constexpr int kTickMs = GuidanceTimer::kUsualPeriodMs;

  /// Installs a copy of that map folder as the current map.
  explicit Navigator(const Path& map_folder = SampleTown(), Size screen_size = {240, 320});
  ~Navigator() { Quit(); }

  static Path SampleTown();
  void InstallMap(const Path& map_folder, std::string_view name) const;

  /// Runs the program up to its first screen.
  void Launch();
  /// Also accepts the agreement, and waits for the first guidance step.
  void LaunchAndAgree();
  /// Closes the main window and confirms that.
  void Exit();

  /// These three are for a program that runs.
  CMainDlg& Window() const { return *window_; }
  RouteSession& Session() const { return window_->Session(); }
  CMapCanvas& Canvas() const { return *Session().request.canvas; }
  /// Of a program that has ended.
  std::optional<EndCode> GetEndCode() const { return end_code_; }

  /// Taps each text in turn, at a person's pace.
  void Choose(std::initializer_list<std::string_view> texts);
  /// Opens the map's popup for a place that is in view.
  void TapOnMap(GeoPoint place);
  /// Starts the route from the vehicle, as the popup does.
  void NavigateTo(GeoPoint place);
  /// Puts the vehicle there.
  void StartFrom(GeoPoint place);

  /// A fix for each tick along a route; by default, the present one.
  std::vector<drivesim::Fix> Simulate(const Route* route = nullptr, double speed_mps = 14) const;
  /// Plays them as a track, one fix a tick, until `stop` holds after a tick or they end. Gives whether it held.
  bool Drive(
      std::span<const drivesim::Fix> fixes, const std::function<bool()>& stop = [] { return false; });

 private:
  ScopedVariable no_receiver_{"WENDOMARIX_COM1", *this / "no receiver"};
  CMainDlg* window_ = nullptr;
  std::optional<EndCode> end_code_;
};

}  // namespace wendomarix
