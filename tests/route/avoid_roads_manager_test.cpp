/*
 * Follows avoided roads from the lists the manager keeps to the lines a route may not use. The
 * drawn map has a toll bridge from B to C and a free detour through F and G, so blocking the
 * bridge shows up as a changed route. Edits are made in one manager, while ReloadBlocks reads the
 * files with a second one, so a change has to be saved before it can reach the graph.
 */
#include "route/avoid/avoid_roads_manager.h"

#include <gmock/gmock.h>

#include "platform/os/file_system.h"
#include "support/damage.h"
#include "support/test_planner.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AvoidRoads : public testing::Test {
 protected:
  AvoidRoads() { manager_.SetMap(&planner_.map); }

  /// As the main window does it, with a manager of its own.
  void ReloadBlocks() {
    CAvoidRoadsManager manager(setup_);
    manager.SetMap(&planner_.map);
    manager.Load();
    planner_.graph.ClearBlockedLines();
    // Elements count from 1 and graph lines from 0.
    for (const int element : manager.GetAvoidedElements()) planner_.graph.BlockLine(element - 1);
  }

  int StreetOf(std::string_view letters) { return planner_.map.Names().GetLinkNameIds(planner_.At(letters).line)[0]; }

  const TestMap drawing_{R"(
      A---B---------C---D---E
          |         |
          F---------G)",
                         {{"AB", kPrimary},
                          {"BC", Named(kPrimary, "Toll Bridge").With("toll", "yes")},
                          {"CD", kPrimary},
                          {"DE", Named(kPrimary, "Pass Road").With("toll", "yes")},
                          {"BFGC", Named(kResidential, "Ford Lane")}}};
  TestPlanner planner_{drawing_};
  const AvoidRoadsSetup setup_{drawing_.Folder() / "ForLinks", u"Town", drawing_.Folder() / "WCE_A.TRL", u"Toll roads"};
  CAvoidRoadsManager manager_{setup_};
};

TEST_F(AvoidRoads, TollRoadsFormADisabledGroupThatMovesRoutesOnceEnabled) {
  ASSERT_TRUE(manager_.Load());
  EXPECT_EQ(manager_.GetGroupName(kTollRoadsGroupId), u"Toll roads");
  EXPECT_EQ(manager_.GetGroupEnabled(kTollRoadsGroupId), false);
  EXPECT_EQ(manager_.GetRoadName(0), u"Pass Road");
  EXPECT_EQ(manager_.GetRoadName(1), u"Toll Bridge");
  EXPECT_THAT(manager_.GetTollRoadIdsForElement(StreetOf("BC")), ElementsAre(planner_.At("BC").line));
  // A road counts only while its group is enabled too, so nothing is avoided yet.
  manager_.SetRoadEnabled(1, true);
  EXPECT_THAT(manager_.GetAvoidedElements(), IsEmpty());
  EXPECT_TRUE(planner_.Passes(planner_.FindRoute("AB", "CD"), "BC"));

  manager_.SetGroupEnabled(kTollRoadsGroupId, true);
  // Enabling the group has switched all its roads on, so Pass Road has to be switched off
  // afterwards, not before.
  manager_.SetRoadEnabled(0, false);
  EXPECT_THAT(manager_.GetAvoidedElements(), ElementsAre(planner_.At("BC").line + 1));
  ASSERT_TRUE(manager_.Save());
  ReloadBlocks();
  for (const RouteCost cost : {RouteCost::kQuickest, RouteCost::kShortest}) {
    EXPECT_TRUE(planner_.Passes(planner_.FindRoute("AB", "CD", cost), "FG"));
  }
}

TEST_F(AvoidRoads, TollGroupComesAndGoesWithoutRepeatingIdsOrRoads) {
  ASSERT_TRUE(manager_.Load());
  // The toll group does not take part in the numbering: the first group added gets 1, and the next
  // one, at the end of the test, gets 2.
  EXPECT_EQ(manager_.AddDefaultGroup(), 1);
  ASSERT_TRUE(manager_.Save());
  const Path hidden = drawing_.Folder() / "hidden";
  RenameFile(setup_.toll_file, hidden, IfExists::kFail);
  ASSERT_TRUE(manager_.Load());
  EXPECT_EQ(manager_.GetGroupCount(), 1);
  ASSERT_TRUE(manager_.Save());

  RenameFile(hidden, setup_.toll_file, IfExists::kFail);
  ASSERT_TRUE(manager_.Load());
  EXPECT_EQ(manager_.GetGroupIdAt(1), kTollRoadsGroupId);
  EXPECT_EQ(manager_.GetRoadCount(), 2);
  EXPECT_EQ(manager_.AddGroup(u"Second"), 2);
}

TEST_F(AvoidRoads, StreetsOfEnabledGroupsAreListedUpToTheLimit) {
  const int group = manager_.AddDefaultGroup();
  // City 0 keeps this road out of the list, although its street is on the map.
  manager_.AddRoad(group, 0, StreetOf("BC"), u"No city");
  const int road = manager_.AddRoad(group, 1, StreetOf("FG"), u"Ford Lane");
  EXPECT_THAT(manager_.GetAvoidedElements(), ElementsAre(planner_.At("FG").line + 1));
  manager_.SetRoadGroup(road, group + 1);
  EXPECT_THAT(manager_.GetAvoidedElements(), IsEmpty());

  const int street = StreetOf("FG");
  // All of these name the same street with its one line, and repeats are not merged, so the list
  // runs into its limit of 16384.
  for (int i = 0; i < 17'000; ++i) manager_.AddRoad(group, 1, street, u"Ford Lane");
  EXPECT_EQ(manager_.GetAvoidedElements().size(), 16384);
}

TEST_F(AvoidRoads, DamagedFilesDoNoHarm) {
  manager_.Load();
  manager_.SetGroupEnabled(kTollRoadsGroupId, true);
  manager_.AddRoad(manager_.AddDefaultGroup(), 1, StreetOf("FG"), u"Ford Lane");
  ASSERT_TRUE(manager_.Save());
  std::mt19937 random(5);
  for (const Path& path : {setup_.toll_file, setup_.list_folder / "Town.cos", setup_.list_folder / "Town.los"}) {
    const Bytes sound = *ReadWholeFile(path);
    for (int round = 0; round < 200; ++round) {
      WriteWholeFile(path, Damage(sound, random));
      ReloadBlocks();
      // Both ways from B to C are on the sound lists, so a route is expected even when the blocks
      // leave no free way.
      ASSERT_TRUE(planner_.FindRoute("AB", "CD").route);
    }
    WriteWholeFile(path, sound);
  }
}

}  // namespace
}  // namespace wendomarix
