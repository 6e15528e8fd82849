#include "foundation/settings/folders.h"
#include "guidance/avoided_roads.h"
#include "places/avoid/avoid_roads_dialog.h"
#include "platform/os/file_system.h"
#include "small_town_fixture.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AvoidRoads : public SmallTownTest {
 protected:
  static constexpr int kCity = 1;

  PickedRoad Road(std::string_view letters, TextView name) const {
    return {kCity, planner.map.Names().GetLinkNameIds(map.LinkBetween(letters[0], letters[1])).front(), Text(name)};
  }

  /// A group "Works" with both free streets.
  void StoreTwoRoads() const {
    CAvoidRoadsManager store = Stored();
    const int group = store.AddGroup(u"Works");
    for (const auto& [city, street, name] : {Road("FG", u"Lane"), Road("AB", u"High")})
      store.AddRoad(group, city, street, name);
    store.Save();
  }

  CAvoidRoadsManager Stored() const { return LoadAvoidedRoads(planner.map); }
  bool IsAvoided(std::string_view letters) const {
    return std::ranges::count(Stored().GetAvoidedElements(), map.LinkBetween(letters[0], letters[1]) + 1) > 0;
  }
};

TEST_F(AvoidRoads, ARoadFromTheAddressSearchGoesToANewDefaultGroup) {
  const auto& screen = Open<CAvoidRoadsDlg>(false, Road("FG", u"Ashby,Mill Lane"));
  user.Screenshot("avoid_new_road");
  EXPECT_TRUE(IsInputPanelUp());
  Retype("");
  user.Tap("Save");
  EXPECT_TRUE(user.Shows("needs a name"));
  user.Advance(MessageStrip::kDurationMs);
  EXPECT_TRUE(user.Shows("Name of the road"));

  user.Type("Lane");
  user.Tap("Save");
  EXPECT_FALSE(IsInputPanelUp());
  EXPECT_TRUE(user.Shows("Default: Lane"));
  user.TapOk();
  EXPECT_TRUE(screen.IsChanged());
  EXPECT_TRUE(IsAvoided("FG"));
  EXPECT_FALSE(IsAvoided("AB"));
}

TEST_F(AvoidRoads, OkInTheEntryOfANewRoadAddsNothing) {
  const auto& screen = Open<CAvoidRoadsDlg>(false, Road("FG", u"Lane"));
  user.TapOk();
  user.TapOk();
  EXPECT_FALSE(user.IsRunning());
  EXPECT_FALSE(screen.IsChanged());
  EXPECT_THAT(Stored().GetAvoidedElements(), IsEmpty());
}

TEST_F(AvoidRoads, TheTollGroupIsOnlySwitchedAndShown) {
  Open<CAvoidRoadsDlg>(false);
  EXPECT_FALSE(user.Shows("Tools"));
  user.Tap("Avoid");
  user.Tap("Items");
  EXPECT_FALSE(user.Shows("Add"));
  user.Tap("Tools");
  EXPECT_FALSE(user.Shows("Delete"));
  user.Tap("Show");
  EXPECT_THAT(canvas.HighlightSet(CMapCanvas::kStreetSet).GetCount(), testing::Gt(0));
  user.TapOk();
  user.TapOk();
  EXPECT_TRUE(IsAvoided("CD"));
  EXPECT_EQ(canvas.HighlightSet(CMapCanvas::kStreetSet).GetCount(), 0);
}

TEST_F(AvoidRoads, AvoidingOneRoadSwitchesItsNeighboursOnlyInAGroupThatWasOff) {
  StoreTwoRoads();
  Open<CAvoidRoadsDlg>(false);
  user.Tap("Works");
  user.Screenshot("avoid_groups");
  user.Tap("Items");
  user.Tap("Use");
  user.Tap("Lane");
  user.Tap("Use");
  user.Tap("Avoid");
  user.Screenshot("avoid_roads");
  user.TapOk();
  EXPECT_TRUE(IsAvoided("FG"));
  EXPECT_FALSE(IsAvoided("AB"));

  Open<CAvoidRoadsDlg>(false);
  user.Tap("Works");
  user.Tap("Use");
  user.Tap("Items");
  user.Tap("Avoid");
  user.TapOk();
  EXPECT_TRUE(IsAvoided("FG"));
  EXPECT_TRUE(IsAvoided("AB"));
}

TEST_F(AvoidRoads, ShowsMovesAndDeletesRoads) {
  StoreTwoRoads();
  Open<CAvoidRoadsDlg>(false);
  user.Tap("Add");
  user.Type("Floods");
  user.Tap("Save");
  user.Tap("Works");
  user.Tap("Items");
  Tool("Show");
  user.Screenshot("avoid_map");
  EXPECT_EQ(request.destination.street, u"High Street");
  EXPECT_EQ(request.destination.city, u"Ashby");
  user.Tap("Back");

  Tool("Edit");
  user.Tap("Works");
  EXPECT_FALSE(user.Shows("Toll roads"));
  user.Tap("Floods");
  user.Tap("Save");
  EXPECT_FALSE(user.Shows("High"));
  user.Tap("Restrictions");
  Tool("Delete");
  user.Tap("Yes");

  // A close from outside saves, even from the middle of an entry.
  user.Tap("Add");
  user.RequestClose();
  EXPECT_FALSE(user.IsRunning());
  EXPECT_TRUE(IsAvoided("AB"));
  EXPECT_FALSE(IsAvoided("FG"));
}

TEST_F(AvoidRoads, AFailedSaveIsReported) {
  MakeFolder(GetForLinksFolder() / "Town.cos");
  Open<CAvoidRoadsDlg>(false);
  user.Tap("Avoid");
  user.TapOk();
  EXPECT_THAT(user.TakeMessageBoxes(), ElementsAre(HasSubstr("not be saved")));
}

}  // namespace
}  // namespace wendomarix
