/*
 * Sets up a small drawn map with planner, canvas, driver and navigation request for the guidance
 * tests. `Load` builds these in the order in which they depend on each other and binds them to the
 * request; it has to run before `Plan`, which sets both ends and calculates the route.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "display/map_canvas.h"
#include "guidance/auto_driver.h"
#include "guidance/navigation_request.h"
#include "platform/os/manual_clock.h"
#include "support/install_tree.h"
#include "support/message_box_log.h"
#include "support/pseudo_terminal.h"
#include "support/test_planner.h"

namespace wendomarix {

/// The engines of a test map bound to a request, as the main window has them. The receiver's port is `cable_`.
class GuidanceTest : public testing::Test {
 protected:
  static constexpr TextView kPort = u"COM20:";

  // The ASSERT ends only this function, not the test that called it, so after a failed load the
  // request stays unbound.
  void Load(std::string_view drawing, const std::vector<TestWay>& ways) {
    map_.emplace(drawing, ways);
    planner_.emplace(*map_);
    ASSERT_TRUE(canvas_.LoadMap(map_->MapPath(), map_->TabPath(), {480, 480}));
    canvas_.View().rect = {0, 0, 240, 320};
    CIniSettings().SetGpsPort(kPort);
    CIniSettings().SetGpsProtocol(GpsProtocol::kNmea);
    driver_.emplace(canvas_, planner_->map, planner_->graph);
    request_.BindEngines(canvas_, planner_->map, &*driver_, planner_->graph, RouteCost::kQuickest);
  }

  void Plan(GeoPoint from, GeoPoint to) {
    request_.SetStart(from);
    request_.SetDestination(to);
    // The same list goes into each search, so a test can see what a search leaves of the former
    // maneuvers.
    request_.CalculatePath(maneuvers_);
  }

  // The order of the members matters: they are destroyed from the last to the first, so the
  // request goes before the driver, canvas and map it is bound to.
  const LoadedInstallTree tree_;
  ManualClock clock_;
  PseudoTerminal cable_{20};
  MessageBoxLog boxes_;
  std::optional<TestMap> map_;
  std::optional<TestPlanner> planner_;
  CMapCanvas canvas_;
  std::optional<CERkAutoDriver> driver_;
  NavigationRequest request_;
  ManeuverList maneuvers_;
};

}  // namespace wendomarix
