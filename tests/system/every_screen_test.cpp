/*
 * Opens each listed menu entry at two screen sizes while a route is active, saves a picture and
 * closes the screen again. The route must remain the same object throughout, and the program must
 * neither beep nor show a message box.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/navigator.h"

namespace wendomarix {
namespace {

constexpr GeoPoint kHeathRoad = {10.2195, 51.2420};

struct Entry {
  std::string_view menu;
  std::string_view name;
};

/// All that open a screen of their own.
constexpr Entry kEntries[] = {
    {"Go to", "Address"},     {"Go to", "Places"},   {"Go to", "Favorites"}, {"Go to", "Recent"},
    {"Go to", "Contacts"},    {"Go to", "Trips"},    {"Go to", "Roads to"},  {"View", "Switch"},
    {"View", "Turn by"},      {"View", "Turn list"}, {"View", "Whole"},      {"Settings", "General"},
    {"Settings", "Map"},      {"Settings", "Route"}, {"Settings", "Alerts"}, {"Settings", "GPS"},
    {"Settings", "Look and"}, {"Settings", "Play"},  {"Settings", "About"}};

TEST(EveryScreen, OpensFromItsMenuAndLeavesTheRouteAlone) {
  for (const Size screen : {Size{240, 320}, Size{480, 640}}) {
    Navigator user(Navigator::SampleTown(), screen);
    user.LaunchAndAgree();
    user.NavigateTo(kHeathRoad);
    // Holding the old route keeps its address from being reused, so equal pointers below really
    // mean the same route.
    const std::shared_ptr<Route> route = user.Session().request.route;
    ASSERT_TRUE(route);
    for (const auto& [menu, name] : kEntries) {
      SCOPED_TRACE(name);
      user.Choose({menu, name});
      user.Screenshot(fmt::format("{}-{}", screen.width, name));
      // The map's menu must be covered, or no screen has opened.
      EXPECT_FALSE(user.Shows("Go to"));
      user.TapOk();
      // Gives a recalculation set off by closing the screen time to show itself.
      user.Advance(1000);
      EXPECT_EQ(user.Session().request.route, route);
    }
    EXPECT_EQ(user.Beeps(), 0);
    EXPECT_THAT(user.TakeMessageBoxes(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace wendomarix
