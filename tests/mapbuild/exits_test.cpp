/*
 * Checks the text of motorway exit instructions, which combines the junction's number and name,
 * the signposted destinations and the road reached. The maps are drawn as text, a planner computes
 * a route between two links, and the names of the maneuvers between start and destination are
 * compared. The text for "Exit" comes from a lookup function supplied by each test, so MapMessages
 * is set up before the planner.
 */
#include <gmock/gmock.h>

#include "mapbuild/opened_map.h"
#include "support/test_planner.h"

namespace wendomarix {
namespace {

// Traffic enters from G by H to A, and leaves the motorway at B over e to D.
const std::string kInterchange = R"(
        G
          H
            A-----------B-------------------C
                                  e
                                         D-----------E)";

/// The names of the instructions, without the start and the destination.
std::vector<std::string> NamesOnTheWay(const TestMap& drawn, std::string_view from, std::string_view to) {
  const MapMessages texts({.look_up_text = [](TextView key) { return key == u"IDS_COMMONMSG03" ? u"Exit" : u"Goal"; }});
  TestPlanner planner(drawn);
  const ManeuverList list = planner.Maneuvers(from, to);
  std::vector<std::string> names;
  // Index 0 is the start and the last entry the destination, so both are skipped. Every maneuver
  // between them must be an exit, which limits this helper to routes that only leave a motorway.
  for (int i = 1; i + 1 < list.Count(); ++i) {
    EXPECT_TRUE(list[i].word.IsExit()) << ToUtf8(list[i].name);
    names.push_back(ToUtf8(list[i].name));
  }
  return names;
}

TEST(BuiltExits, AreNamedFromTheirJunctionAndDestinations) {
  const Tags junction = {{"highway", "motorway_junction"}, {"ref", "12"}, {"name", "Vaduz"}};
  const Tags signposted = kRamp.With("destination", "Chur;Sargans").With("destination:ref", "A13");
  // A junction's name takes precedence over the slip road's destinations. Without a name, the
  // destination number and places follow the exit number, with "Chur;Sargans" written as "Chur /
  // Sargans". With neither a number nor a destination, only the road reached is left.
  const struct {
    Tags junction;
    Tags slip_road;
    std::string name;
  } cases[] = {
      {junction, signposted, "Exit 12 Vaduz: Landstrasse"},
      {{{"highway", "motorway_junction"}, {"ref", "12"}}, signposted, "Exit 12 A13 Chur / Sargans: Landstrasse"},
      {{{"highway", "motorway_junction"}, {"ref", "12"}}, kRamp, "Exit 12: Landstrasse"},
      {{}, kRamp.With("destination", "Chur"), "Exit Chur: Landstrasse"},
      {{}, kRamp.With("junction:ref", "7"), "Exit 7: Landstrasse"},
      {{}, kRamp, "Landstrasse"},
  };
  for (const auto& [junction_tags, slip_road, name] : cases) {
    std::vector<TestNode> nodes;
    if (!junction_tags.IsEmpty()) nodes.push_back({'B', junction_tags});
    const TestMap drawn(kInterchange,
                        {{"ABC", kMotorway.With("ref", "A1")},
                         {"BeD", slip_road},
                         {"DE", Named(kResidential, "Landstrasse")},
                         {"GH", Named(kResidential, "Feldweg")},
                         {"HA", kRamp.With("destination", "Basel")}},
                        nodes);
    EXPECT_THAT(NamesOnTheWay(drawn, "AB", "DE"), testing::ElementsAre(name));
    const OpenedMap opened(drawn.Folder());
    // The exit text belongs to the instruction. The slip road's own link must stay nameless, or
    // the map would draw the text.
    EXPECT_EQ(opened.map.Names().GetLinkName(drawn.LinkBetween('B', 'e')), u"") << "the map draws no name";
    // Each lookup returns "Exit" here. The entrance ramp has a destination as well, so the loop
    // shows that a destination alone does not make an exit.
    const MapMessages texts({.look_up_text = [](TextView) { return u"Exit"; }});
    TestPlanner planner(drawn);
    for (const Maneuver& maneuver : planner.Maneuvers("GH", "BC").entries) {
      EXPECT_FALSE(maneuver.name.starts_with(u"Exit")) << "an entrance is no exit";
    }
  }
}

TEST(BuiltExits, NameTheBranchesOfTheirSlipRoadByTheirDestinations) {
  // The slip road forks at f, towards D and towards F. The first instruction uses the junction's
  // name, and the second repeats number 12 with the destination of the branch taken. Both end with
  // the road finally reached, so the first one differs between the two routes.
  const TestMap drawn(R"(
            A-----------B-------------------C
                                  e
                                         f------D-----------E
                                           g
                                                  F-----------G)",
                      {{"ABC", kMotorway.With("ref", "A1")},
                       {"Bef", kRamp},
                       {"fD", kRamp.With("destination", "Chur")},
                       {"fgF", kRamp.With("destination", "Buchs")},
                       {"DE", Named(kResidential, "Landstrasse")},
                       {"FG", Named(kResidential, "Feldweg")}},
                      {{'B', {{"highway", "motorway_junction"}, {"ref", "12"}, {"name", "Vaduz"}}}});
  EXPECT_THAT(NamesOnTheWay(drawn, "AB", "DE"),
              testing::ElementsAre("Exit 12 Vaduz: Landstrasse", "Exit 12 Chur: Landstrasse"));
  EXPECT_THAT(NamesOnTheWay(drawn, "AB", "FG"),
              testing::ElementsAre("Exit 12 Vaduz: Feldweg", "Exit 12 Buchs: Feldweg"));
}

}  // namespace
}  // namespace wendomarix
