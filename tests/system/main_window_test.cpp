/*
 * Drives the running program through a Navigator, which taps, presses keys, moves the clock on and
 * records texts, message boxes and sounds. The tests cover launching, saved routes, switching and
 * deleting maps, and dragging. A typical one launches, picks buttons by their labels, then checks
 * the session, the end code or the map's folder. The route is written to the map's Path.DAT on
 * exit and taken up at the next launch, so a test that damages that file must do it between the
 * two.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>

#include "app/screens/choose_map_dialog.h"
#include "display/map_canvas.h"
#include "foundation/settings/maps.h"
#include "platform/os/file.h"
#include "records/record_format.h"
#include "support/navigator.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A place on the screen, not on the map, so it meets the road only while the sample map still has
// its first view in a window of the default size.
constexpr Point kWestRoad = {18, 170};

// Taps the road, lets a second pass so that the popup can open, then starts guidance from it. A
// failed assertion ends only this function, and the calling test goes on.
void NavigateToWestRoad(Navigator& user) {
  user.Tap(kWestRoad);
  user.Advance(1000);
  user.Choose({"Navigate"});
  ASSERT_TRUE(user.Session().HasManeuvers());
}

// A second map far from the sample one. Its corner at longitude 20, latitude 40 lets a test tell
// by the vehicle's position which map is loaded.
TestMap OneStreet() { return {"A-------B", {{"AB", Named(kResidential, "Only Street")}}, {}, {.top_left = {20, 40}}}; }

TEST(MainWindow, TheSampleTrackGuidesToTheRoadThatTheReadmeNames) {
  Navigator user;
  user.LaunchAndAgree();
  EXPECT_EQ(user.Session().Vehicle(), user.Canvas().GetProjection().FallbackPoint());
  user.Screenshot("first-view");
  NavigateToWestRoad(user);
  user.Choose({"Settings", "Play", "Play"});
  // Holding the pointer keeps the first route alive, so no later route can have the same address
  // and pass for it in the loop below.
  const std::shared_ptr<Route> route = user.Session().request.route;
  int seconds = 0;
  // The loop stops at arrival, at a recalculated route or after 400 simulated seconds. Only
  // arrival leaves the route null, which is what the next check tells apart.
  for (; seconds < 400 && user.Session().request.route == route; ++seconds) user.Advance(1000);
  EXPECT_EQ(user.Session().request.route, nullptr);
  EXPECT_THAT(user.TakeSounds(), Contains("reached_destination").Times(1));
}

TEST(MainWindow, DecliningTheAgreementClosesWithoutAQuestion) {
  Navigator user;
  user.Launch();
  user.Choose({"I disagree"});
  EXPECT_EQ(user.GetEndCode(), EndCode::kAgreementDeclined);
  EXPECT_THAT(user.TakeMessageBoxes(), testing::IsEmpty());
}

TEST(MainWindow, AMapThatFailsToLoadOffersTheOthers) {
  Navigator user;
  user.InstallMap(OneStreet().Folder(), "Another");
  // The graph file must go before the launch, because the map is loaded while the program starts.
  remove(user / "Millbrook" / kGraphFileName);
  user.Launch();
  EXPECT_THAT(user.TakeMessageBoxes(), Contains(HasSubstr("Millbrook cannot be loaded")));
  // Enter closes the message and OK leaves the map dialog with nothing switched, so the start
  // counts as failed. The second launch meets the same message but picks the other map, which ends
  // in a restart with that name stored.
  user.PressKey(Key::kEnter);
  user.TapOk();
  EXPECT_EQ(user.GetEndCode(), EndCode::kStartFailed);

  user.Launch();
  user.PressKey(Key::kEnter);
  user.Choose({"Another", "Switch map"});
  EXPECT_EQ(user.GetEndCode(), EndCode::kRestart);
  EXPECT_EQ(GetCurrentMapName(), u"Another");
}

TEST(MainWindow, ARouteOutlivesTheProgramUnlessItsFileIsDamaged) {
  Navigator user;
  const Path saved = user / "Millbrook/Path.DAT";
  user.LaunchAndAgree();
  NavigateToWestRoad(user);
  // A copy, because the session and its route do not outlast the exit below.
  const std::vector<PathItem> items = user.Session().request.route->items;
  user.Exit();
  EXPECT_EQ(user.GetEndCode(), EndCode::kClosed);

  user.LaunchAndAgree();
  ASSERT_TRUE(user.Session().HasManeuvers());
  EXPECT_EQ(user.Session().request.route->items, items);
  // Restoring uses the file up. The exit that follows writes it again, and without that there
  // would be nothing to cut in half further down.
  EXPECT_FALSE(exists(saved));
  user.Exit();

  // Half a file must give a start without a route, not a route with half its items.
  resize_file(saved, file_size(saved) / 2);
  user.LaunchAndAgree();
  EXPECT_FALSE(user.Session().HasManeuvers());
}

/// Where the four places of a saved route begin: its two origins, then the points of its two destination records.
std::array<std::size_t, 4> SavedRoutePlaces(ByteView file) {
  // The head is 36 bytes long, with the number of items at byte 24, and the items follow at 8
  // bytes each. With 10 items the first origin therefore begins at 36 + 8 * 10 = 116.
  constexpr std::size_t kHeadSize = 36;
  constexpr std::size_t kItemCount = 24;
  constexpr std::size_t kItemSize = 8;
  constexpr int kRecordTexts = 9;
  std::size_t offset = kHeadSize + kItemSize * file.I32(kItemCount);
  // The two origins lie next to each other. The last two places are zero until the loop below
  // fills them.
  std::array<std::size_t, 4> places{offset, offset + kStoredPointSize};
  offset += 2 * kStoredPointSize;
  for (const int destination : {2, 3}) {
    // Each text is UTF-16 with a closing zero, so its length has to be read to find the next one:
    // five units take 12 bytes and an empty text takes 2. Nine of them stand before the point in
    // each destination record.
    for (int text = 0; text < kRecordTexts; ++text) offset += 2 * (file.Utf16(offset).size() + 1);
    places[destination] = offset;
    offset += kStoredPointSize;
  }
  return places;
}

// Damages one field of a good file at a time. Such a file has the right size and structure, so
// only a check of the values themselves can refuse it.
TEST(MainWindow, ARouteToAPlaceThatCannotBeIsNotRestored) {
  Navigator user;
  const Path saved = user / "Millbrook/Path.DAT";
  user.LaunchAndAgree();
  NavigateToWestRoad(user);
  user.Exit();
  const Bytes good = ReadWholeFile(saved).value();
  const std::array<std::size_t, 4> places = SavedRoutePlaces(good);
  // Offsets from the beginning of a stored point. The flag that says whether the point is located
  // is its first byte, which is why one case below writes at the place itself.
  constexpr std::size_t kLatitude = 16;
  constexpr std::size_t kRoadLongitude = 24;
  constexpr std::size_t kDirection = 44;
  const struct {
    std::string what;
    std::size_t offset;
    std::function<void(ByteWriter&)> write;
  } kCases[] = {
      {"the origin at latitude 200", places[0] + kLatitude, [](ByteWriter& out) { out.F64(200); }},
      {"the calculated origin's road west of -180", places[1] + kRoadLongitude, [](ByteWriter& out) { out.F64(-181); }},
      {"the destination at no latitude", places[2] + kLatitude, [](ByteWriter& out) { out.F64(std::nan("")); }},
      {"the destination not located", places[2], [](ByteWriter& out) { out.U8(0); }},
      {"the calculated destination in direction 7", places[3] + kDirection, [](ByteWriter& out) { out.I32(7); }},
  };
  for (const auto& [what, offset, write] : kCases) {
    SCOPED_TRACE(what);
    // Starts from the good bytes each time, so a case never carries the damage of the one before
    // it.
    ByteWriter damaged{Bytes(good)};
    write(damaged.At(offset));
    ASSERT_TRUE(WriteWholeFile(saved, damaged.View()));
    user.LaunchAndAgree();
    EXPECT_FALSE(user.Session().HasManeuvers());
    // The refused file is removed too. The next round writes a new one after the exit, when the
    // program no longer runs.
    EXPECT_FALSE(exists(saved));
    user.Exit();
  }
}

TEST(MainWindow, EachMapKeepsItsRouteAcrossASwitch) {
  Navigator user;
  user.InstallMap(OneStreet().Folder(), "Another");
  user.LaunchAndAgree();
  NavigateToWestRoad(user);
  user.Tap(Point{60, 200});  // The popup holds a request on the map that is about to go.
  user.Advance(1000);

  user.Choose({"View", "Switch", "Another", "Switch map"});
  EXPECT_FALSE(user.Session().HasManeuvers());
  EXPECT_EQ(user.Session().Vehicle(), user.Canvas().GetProjection().FallbackPoint());
  // Only the other map lies at longitude 20, so this shows that the fallback point is the new
  // map's and not one left over from Millbrook.
  EXPECT_NEAR(user.Session().Vehicle().longitude, 20, 0.1);

  user.Choose({"View", "Switch", "Millbrook", "Switch map"});
  // The route comes back without a restart, so leaving a map must save its route and entering a
  // map must restore it.
  EXPECT_TRUE(user.Session().HasManeuvers());
  user.Exit();
}

TEST(MainWindow, ASwitchToABrokenMapNamesTheFileAndRestartsOnTheOldOneWithItsRoute) {
  Navigator user;
  user.InstallMap(OneStreet().Folder(), "Damaged");
  // Cut rather than removed, so that the file is found and loading fails on its contents. The
  // empty map used first fails on another file, WCE_A.MAP.
  resize_file(user / "Damaged" / kGraphFileName, 100);
  user.LaunchAndAgree();
  NavigateToWestRoad(user);
  // By the time the new map fails the old one is no longer in use, so the program ends with a
  // restart. The checks of the old map and its route need the launch below.
  user.Choose({"View", "Switch", InstallTree::kEmptyMapName, "Switch map"});
  EXPECT_THAT(user.TakeTextsSeen(), Contains(testing::AllOf(HasSubstr("errors in new map"), HasSubstr("/WCE_A.MAP"))));
  EXPECT_EQ(user.GetEndCode(), EndCode::kRestart);

  user.LaunchAndAgree();
  EXPECT_EQ(GetCurrentMapName(), u"Millbrook");
  EXPECT_TRUE(user.Session().HasManeuvers());

  user.Choose({"View", "Switch", "Damaged", "Switch map"});
  EXPECT_THAT(user.TakeMessageBoxes(), Contains(HasSubstr("Graph file is damaged")));
  // The first message gives the reason. The text that names the file comes only after Enter has
  // closed it.
  user.PressKey(Key::kEnter);
  EXPECT_THAT(user.TakeTextsSeen(), Contains(HasSubstr("Damaged/WCE_A.DAT")));
  EXPECT_EQ(user.GetEndCode(), EndCode::kRestart);
}

// It names the files with their whole paths, which are wider than a small screen. A line that does not fit runs into
// the margins.
TEST(MainWindow, TheMessageOfAFailedSwitchIsWrappedWithinTheScreen) {
  constexpr int kClearColumns = 4;
  // A small upright screen, one with twice as many pixels each way, and a wide one, since the room
  // for a line differs in each.
  for (const Size size : {Size{240, 320}, Size{480, 640}, Size{320, 240}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    // Declared before the Navigator, whose frame callback refers to both. Locals are destroyed in
    // reverse order, so they outlive the callback.
    Surface screen;
    std::optional<DrawnText> message;
    Navigator user(Navigator::SampleTown(), size);
    user.LaunchAndAgree();
    // The message is on the screen only while the switch runs, so it has to be caught as frames
    // are drawn. The first frame where it can be read is copied, and later ones are ignored.
    user.on_frame = [&](const Surface& frame) {
      for (const DrawnText& drawn : frame.Texts().All()) {
        if (!message && drawn.text.starts_with(u"There were errors") && drawn.IsLegibleOn(frame)) {
          screen = frame;
          message = drawn;
        }
      }
    };
    user.Choose({"View", "Switch", InstallTree::kEmptyMapName, "Switch map"});
    ASSERT_TRUE(message);
    SaveScreenshot(screen, fmt::format("failed-switch-{}x{}", size.width, size.height));
    EXPECT_THAT(ToUtf8(message->text), HasSubstr(ToUtf8(ToText(user / InstallTree::kEmptyMapName))));

    // The leftmost pixel of the message's first row serves as the background that both margins
    // must show.
    const Pixel background = screen.Row(message->box.top)[0];
    for (int y = message->box.top; y < message->box.bottom; ++y) {
      const std::span<const Pixel> row = screen.Row(y);
      // At a width of 240 this covers columns 0 to 3 and 236 to 239, so a line running over on
      // either side is noticed.
      for (int x = 0; x < kClearColumns; ++x) {
        ASSERT_EQ(row[x], background) << x << ", " << y;
        ASSERT_EQ(row[size.width - 1 - x], background) << size.width - 1 - x << ", " << y;
      }
    }
  }
}

TEST(MainWindow, WarnsOfAMapMoreThanAYearOld) {
  struct Case {
    std::u16string_view title;
    DateTime today;
    bool outdated;
  };
  // A version counts from the end of its quarter. Q2 of 2003 ends in June 2003, so June 2004 is
  // still within the year and July 2004 is past it. A title is left alone if its version lies
  // ahead, if its year is not four digits long, as in 12030, or if the word "version" is missing.
  // Upper and lower case count the same.
  for (const auto& [title, today, outdated] : {Case{u"Version 2003 Q2", {.year = 2004, .month = 6}, false},
                                               Case{u"Version 2003 Q2", {.year = 2004, .month = 7}, true},
                                               Case{u"Version 2025 Q4", {.year = 2026, .month = 3}, false},
                                               Case{u"Version 2024 Q4", {.year = 2026, .month = 1}, true},
                                               Case{u"Millbrook, version 2019 q3", {.year = 2026, .month = 1}, true},
                                               Case{u"Version 2027 Q1", {.year = 2026, .month = 12}, false},
                                               Case{u"Route 20, version 12030 Q1", {.year = 2026, .month = 1}, false},
                                               Case{u"2003 Q2", {.year = 2026, .month = 1}, false}})
    EXPECT_EQ(IsMapOutdated(title, today), outdated) << ToUtf8(title) << " in " << today.year << "-" << today.month;
}

TEST(MainWindow, DeletingAMapFollowsNoLink) {
  Navigator user;
  const TempFolder elsewhere;
  user.Write(elsewhere / "precious");
  user.Write("Doomed/file");
  // Deleting the folder must remove the link itself and leave what it points to, since that lies
  // outside the map.
  create_directory_symlink(elsewhere.GetPath(), user / "Doomed/link");
  user.LaunchAndAgree();
  user.Choose({"View", "Switch", "Doomed", "Delete", "Yes"});
  EXPECT_FALSE(exists(user / "Doomed/file"));
  EXPECT_TRUE(exists(elsewhere / "precious"));
}

TEST(MainWindow, DraggingMovesTheMapAndOpensNoPopup) {
  Navigator user;
  user.LaunchAndAgree();
  const GeoPoint before = user.Canvas().View().centre;
  // The finger goes 60 pixels to the left and takes the map along, so the centre moves east and
  // its longitude grows. Lifting the finger must not count as a tap, which would open the popup.
  user.Drag({150, 150}, {90, 150});
  EXPECT_GT(user.Canvas().View().centre.longitude, before.longitude);
  EXPECT_FALSE(user.Shows("Navigate"));
}

}  // namespace
}  // namespace wendomarix
