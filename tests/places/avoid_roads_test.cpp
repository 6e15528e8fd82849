/*
 * Drives the dialog for roads to avoid by taps and typed text on the two-town map, then judges the
 * outcome by what was stored. StoreTwoRoads prepares a saved group, a test opens the dialog and
 * works in it, and IsAvoided loads the store afresh, so a change counts only once the dialog has
 * saved it. Roads are named by the two map letters at their ends.
 */
#include "foundation/settings/folders.h"
#include "guidance/avoided_roads.h"
#include "place_fixture.h"
#include "places/avoid/avoid_roads_dialog.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AvoidRoads : public PlaceTest {
 protected:
  static constexpr int kCity = 1;

  // The letters must be the ends of one link that carries a name, because front() needs at least
  // one name id.
  PickedRoad Road(std::string_view letters, TextView name) const {
    return {kCity, planner_.map.Names().GetLinkNameIds(map_.LinkBetween(letters[0], letters[1])).front(), Text(name)};
  }

  /// A group "Works" with both free streets.
  void StoreTwoRoads() const {
    CAvoidRoadsManager store = Stored();
    const int group = store.AddGroup(u"Works");
    for (const auto& [city, street, name] : {Road("HI", u"Lane"), Road("AB", u"High")})
      store.AddRoad(group, city, street, name);
    store.Save();
  }

  CAvoidRoadsManager Stored() const { return LoadAvoidedRoads(planner_.map); }
  bool IsAvoided(std::string_view letters) const {
    // The avoided elements hold a link's number plus one, so link 0 is looked for as 1.
    return std::ranges::count(Stored().GetAvoidedElements(), map_.LinkBetween(letters[0], letters[1]) + 1) > 0;
  }
};

TEST_F(AvoidRoads, ARoadFromTheAddressSearchGoesToANewDefaultGroup) {
  const auto& screen = Open<CAvoidRoadsDlg>(false, Road("HI", u"Ashford,Orchard Lane"));
  user_.Screenshot("avoid_new_road");
  EXPECT_TRUE(IsInputPanelUp());
  Retype("");
  Tap("Save");
  EXPECT_TRUE(user_.Shows("needs a name"));
  // The complaint has to run out before the prompt is looked for again.
  user_.Advance(MessageStrip::kDurationMs);
  EXPECT_TRUE(user_.Shows("Name of the road"));

  user_.Type("Lane");
  Tap("Save");
  EXPECT_FALSE(IsInputPanelUp());
  EXPECT_TRUE(user_.Shows("Default: Lane"));
  user_.TapOk();
  EXPECT_TRUE(screen.IsChanged());
  EXPECT_TRUE(IsAvoided("HI"));
  EXPECT_FALSE(IsAvoided("AB"));
}

TEST_F(AvoidRoads, OkInTheEntryOfANewRoadAddsNothing) {
  const auto& screen = Open<CAvoidRoadsDlg>(false, Road("HI", u"Lane"));
  // The first OK leaves the entry without adding the road, the second closes the dialog.
  user_.TapOk();
  user_.TapOk();
  EXPECT_FALSE(user_.IsRunning());
  EXPECT_FALSE(screen.IsChanged());
  EXPECT_THAT(Stored().GetAvoidedElements(), IsEmpty());
}

TEST_F(AvoidRoads, TheTollGroupIsOnlySwitchedAndShown) {
  Open<CAvoidRoadsDlg>(false);
  EXPECT_FALSE(user_.Shows("Tools"));
  Tap("Avoid", "Items");
  EXPECT_FALSE(user_.Shows("Add"));
  Tap("Tools");
  EXPECT_FALSE(user_.Shows("Delete"));
  Tap("Show");
  EXPECT_THAT(canvas_.HighlightSet(CMapCanvas::kStreetSet).GetCount(), testing::Gt(0));
  user_.TapOk();
  user_.TapOk();
  // DK is the one road tagged as toll on the map, so avoiding the toll group must bring it into
  // the store.
  EXPECT_TRUE(IsAvoided("DK"));
  EXPECT_EQ(canvas_.HighlightSet(CMapCanvas::kStreetSet).GetCount(), 0);
}

TEST_F(AvoidRoads, AvoidingOneRoadSwitchesItsNeighboursOnlyInAGroupThatWasOff) {
  StoreTwoRoads();
  Open<CAvoidRoadsDlg>(false);
  Tap("Works");
  user_.Screenshot("avoid_groups");
  // The group's own switch is not touched here. Both roads are set to Use one by one, then Lane
  // alone goes back to Avoid, so High stays in use.
  Tap("Items", "Use", "Lane", "Use", "Avoid");
  user_.Screenshot("avoid_roads");
  user_.TapOk();
  EXPECT_TRUE(IsAvoided("HI"));
  EXPECT_FALSE(IsAvoided("AB"));

  Open<CAvoidRoadsDlg>(false);
  // Now the whole group is set to Use first. A single Avoid inside it then leaves both roads
  // avoided, although High was in use after the first round.
  Tap("Works", "Use", "Items", "Avoid");
  user_.TapOk();
  EXPECT_TRUE(IsAvoided("HI"));
  EXPECT_TRUE(IsAvoided("AB"));
}

TEST_F(AvoidRoads, ShowsMovesAndDeletesRoads) {
  StoreTwoRoads();
  Open<CAvoidRoadsDlg>(false);
  Tap("Add");
  user_.Type("Floods");
  Tap("Save", "Works", "Items", "Tools", "Show");
  user_.Screenshot("avoid_map");
  // The road was stored under the name High, yet the destination gets the full street name and the
  // town.
  EXPECT_EQ(request_.destination.street, u"High Street");
  EXPECT_EQ(request_.destination.city, u"Ashford");
  Tap("Back");

  Tap("Tools", "Edit", "Works");
  EXPECT_FALSE(user_.Shows("Toll roads"));
  Tap("Floods", "Save");
  EXPECT_FALSE(user_.Shows("High"));
  // High has moved to Floods and Works is still the selected group, so this deletes Works together
  // with Lane. That is why AB survives below and HI does not.
  Tap("Roads to avoid", "Tools", "Delete", "Yes");

  // A close from outside saves, even from the middle of an entry.
  Tap("Add");
  user_.RequestClose();
  EXPECT_FALSE(user_.IsRunning());
  EXPECT_TRUE(IsAvoided("AB"));
  EXPECT_FALSE(IsAvoided("HI"));
}

TEST_F(AvoidRoads, AddsARoadPickedInTheAddressSearch) {
  StoreTwoRoads();
  Open<CAvoidRoadsDlg>(false);
  Tap("Works", "Items", "Add", "Cancel");
  EXPECT_TRUE(user_.Shows("Works: High"));
  Tap("Add", "Street", "Mühlweg", "Choose", "Save");
  EXPECT_TRUE(user_.Shows("Ashford,Mühlweg"));
  user_.TapOk();
  EXPECT_TRUE(IsAvoided("GB"));
}

TEST_F(AvoidRoads, AFailedSaveIsReported) {
  // A folder standing where the store's file belongs makes the write fail.
  MakeFolder(GetForLinksFolder() / "Empty.cos");
  Open<CAvoidRoadsDlg>(false);
  Tap("Avoid");
  user_.TapOk();
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("not be saved")));
}

}  // namespace
}  // namespace wendomarix
