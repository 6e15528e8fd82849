/*
 * Goes to an address through the search dialogs and keeps a place as a favorite, in both cases
 * from the tap to the stored record and back. The history and the address records are read from
 * their files, so the tests see what a later start would find.
 */
#include <gmock/gmock.h>

#include "records/record_files.h"
#include "support/navigator.h"

namespace wendomarix {
namespace {

using testing::Contains;

TEST(Places, GuidesToAnAddressAndOffersItAgain) {
  Navigator user;
  user.LaunchAndAgree();
  const Rect main_view = user.Canvas().View().rect;
  user.Choose({"Go to", "Address"});
  user.Type("mill");
  user.Choose({"Street"});
  user.Type("baker");
  user.Choose({"Number"});
  user.Type("12");
  user.Choose({"Navigate"});
  ASSERT_TRUE(user.Session().HasManeuvers());
  // The dialogs in between must leave the main map its full width.
  EXPECT_EQ(user.Canvas().View().rect.Width(), main_view.Width());
  EXPECT_TRUE(user.Session().IsCar());
  EXPECT_EQ(LoadHistory().records.at(0).kind, u"City->Street");

  // The address is offered under Recent because the first guidance put it into the history.
  user.Choose({"Go to", "Cancel", "Go to", "Recent", "12, Baker Street, Millbrook", "Navigate"});
  user.Drive(user.Simulate());
  EXPECT_THAT(user.TakeSounds(), Contains("reached_destination"));
}

TEST(Places, AFavoriteFromTheMapSurvivesARestartAndShowsThere) {
  Navigator user;
  user.LaunchAndAgree();
  user.TapOnMap(user.Canvas().ScreenToGeo({95, 195}, ScreenArea::kViewOnly).point);
  user.Choose({"Add to favorites"});
  // Clears the suggested name. Forty presses are more than enough, and those left over do nothing.
  user.PressKey(Key::kBackspace, 40);
  user.Type("Granny");
  user.Choose({"Save", "Categories"});
  user.Tap(Point{10, user.Where("My Favorites").Centre().y});
  user.TapOk();
  user.Exit();

  user.LaunchAndAgree();
  constexpr int kFarthestZoomWithIcons = 672;
  // Favorites have icons on the map only up to this scale, and the tick after it lets the map be
  // drawn before the tap.
  user.Canvas().SetScale(kFarthestZoomWithIcons);
  user.Advance(Navigator::kTickMs);
  user.TapOnMap(LoadAddressRecords().records.at(0).point.point);
  EXPECT_TRUE(user.Shows("Granny"));
}

}  // namespace
}  // namespace wendomarix
