/*
 * Sets up a single small town with its planner, canvas and request, and runs one place dialog at a
 * time on it. Open starts the dialog under the UiDriver and returns at once, so that the test can
 * act as its user; TearDown ends whatever still runs.
 */
#pragma once

#include <gmock/gmock.h>

#include "display/map_canvas.h"
#include "places/common/place_dialog.h"
#include "support/install_tree.h"
#include "support/test_planner.h"
#include "support/ui_driver.h"

namespace wendomarix {

/// Runs a place dialog on a request whose current map is a ladder of named streets, one of them a toll road.
class SmallTownTest : public testing::Test {
 protected:
  SmallTownTest() {
    EXPECT_TRUE(SetCurrentMap(u"Town"));
    EXPECT_TRUE(canvas.LoadMap(map.MapPath(), map.TabPath(), {480, 480}));
    canvas.View().rect = {0, 0, 240, 268};
    canvas.SetScale(168);
    request.BindEngines(canvas, planner.map, nullptr, planner.graph, RouteCost::kQuickest);
  }
  void TearDown() override { user.Quit(); }

  template <typename Screen, typename... Arguments>
  Screen& Open(Arguments&&... arguments) {
    auto screen = std::make_shared<Screen>(nullptr, request, std::forward<Arguments>(arguments)...);
    dialog = screen;
    // The lambda holds its own share of the screen, so the dialog outlives a change of the member
    // while DoModal runs.
    user.Start([screen] { screen->DoModal(); });
    return *screen;
  }

  void Tool(std::string_view entry) {
    user.Tap("Tools");
    user.Tap(entry);
  }

  /// Replaces the text of the box that has the focus.
  void Retype(std::string_view text) {
    constexpr int kLongestName = 40;
    // Works only with the caret at the end, and for names of up to 40 characters.
    user.PressKey(Key::kBackspace, kLongestName);
    user.Type(text);
  }

  // Must come before map, which is written into its folder.
  const LoadedInstallTree installation;
  const TestMap map{R"(
      A----B----C----D----E
           |    t    |
           F---------G      )",
                    {{"ABC", Named(kPrimary, "High Street")},
                     {"CDE", Named(kPrimary, "Long Bridge").With("toll", "yes")},
                     {"BFGD", Named(kResidential, "Mill Lane")}},
                    {{'t', Town("Ashby")}},
                    {.folder = installation / "Town"}};
  TestPlanner planner{map};
  CMapCanvas canvas;
  NavigationRequest request;
  UiDriver user;
  std::shared_ptr<PlaceDialog> dialog;
};

}  // namespace wendomarix
