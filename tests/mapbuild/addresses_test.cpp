/*
 * Builds small maps from text drawings and checks house number lookup, the choice of a city for a
 * street, and the sorting of street names. A drawing gives each letter a position, the road list
 * joins letters into ways, and the node list puts houses and towns on letters. Each test then
 * opens the built folder and compares answers from the address and name indexes with the drawn
 * positions.
 */
#include <gmock/gmock.h>

#include "mapbuild/opened_map.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;

// Lists the street names of a city in index order, without sorting them, so that callers can check
// the stored order too.
std::vector<std::string> StreetsOf(const OpenedMap& opened, TextView city) {
  const NameIndex names = opened.map.Names();
  std::vector<std::string> streets;
  for (const int street : names.GetAreaStreetList(AreaKind::kCity, opened.City(city)).entries) {
    streets.push_back(ToUtf8(names.GetStreetName(street)));
  }
  return streets;
}

TEST(BuiltAddresses, FindsHousesOnTheirSideAndInTheirDirection) {
  // Roads run from left to right, so houses above the line are on the left side. Between A and B
  // the left numbers rise from 1 to 9 while the right ones fall from 30 to 20, and h and i need
  // more than 16 bits.
  const TestMap drawn(R"(
        a    b    c        g
      A-------------B---------------C
        d    e    f      h     i    )",
                      {{"AB", Named(kResidential, "Oak Road")}, {"BC", Named(kResidential, "Oak Road")}},
                      {{'a', House(1, "Oak Road", "Ashby", "100")},
                       {'b', House(5, "Oak Road")},
                       {'c', House(9, "Oak Road")},
                       {'d', House(30, "Oak Road", "Brill", "200")},
                       {'e', House(25, "Oak Road")},
                       {'f', House(20, "Oak Road")},
                       {'g', House(300, "Oak Road")},
                       {'h', House(70000, "Oak Road")},
                       {'i', House(70010, "Oak Road")}});
  const OpenedMap opened(drawn.Folder());
  const StreetQuery street{.street = opened.Street(u"Oak Road")};
  // House 21 is not drawn. It must be placed between 25 and 20, close enough to f to pass the 80
  // metre limit.
  const struct {
    int house;
    char letter;
    Side side;
  } cases[] = {{1, 'a', Side::kLeft},   {9, 'c', Side::kLeft},   {30, 'd', Side::kRight},
               {21, 'f', Side::kRight}, {300, 'g', Side::kLeft}, {70010, 'i', Side::kRight}};
  for (const auto& [house, letter, side] : cases) {
    const std::optional<HouseLocation> found = opened.map.Addresses().GetHouseLocation(street, house);
    ASSERT_TRUE(found) << house;
    EXPECT_EQ(found->side, side) << house;
    EXPECT_LT(opened.MetresBetween(found->point, drawn.At(letter)), 80) << house;
  }
  EXPECT_THAT(StreetsOf(opened, u"Ashby"), ElementsAre("Oak Road"));
  EXPECT_THAT(StreetsOf(opened, u"Brill"), ElementsAre("Oak Road"));
  // Only house d carries the code 200, and it lies on the right of this link.
  const MapObject link = opened.map.FindLinkPage(drawn.LinkBetween('A', 'B')).value();
  EXPECT_EQ(opened.map.Addresses().GetLinkAddressInfo(link).right.zip, u"200");
}

TEST(BuiltAddresses, AStrayHouseHidesNoOthers) {
  const TestMap drawn(R"(
        a    b           c    d
      A-------------B-------------C)",
                      {{"AB", Named(kResidential, "Oak Road")}, {"BC", Named(kResidential, "Oak Road")}},
                      {{'a', House(1, "Oak Road")},
                       {'b', House(901, "Oak Road")},
                       {'c', House(11, "Oak Road")},
                       {'d', House(21, "Oak Road")}});
  const OpenedMap opened(drawn.Folder());
  // 15 fits between 1 and 901 on the first link as well as between 11 and 21 on the second. The
  // narrower range must win, or the stray 901 would hide the houses of B to C.
  EXPECT_EQ(opened.map.Addresses().GetHouseLocation({.street = 1}, 15).value().link, drawn.LinkBetween('B', 'C'));
}

TEST(BuiltAddresses, ACityComesFromAddressesThenBoundaryThenPlaceThenTitle) {
  const Tags municipality = {{"boundary", "administrative"}, {"admin_level", "8"}, {"name", "Bounded"}};
  // Each street lacks one more source than the one before. First lies inside the boundary but has
  // an address, Second has just the boundary, Third is outside it near the town, and Fourth is far
  // from everything and falls back to the title.
  const TestMap drawn(R"(
      w      x
       AB CD   EF t                                         GH
       h
      z      y)",
                      {{"AB", Named(kResidential, "First")},
                       {"CD", Named(kResidential, "Second")},
                       {"EF", Named(kResidential, "Third")},
                       {"GH", Named(kResidential, "Fourth")},
                       {"wxyzw", municipality}},
                      {{'h', House(1, "First", "Addressed")}, {'t', Town("Near")}},
                      {.metres_per_character = 200, .title = "Titled"});
  const OpenedMap opened(drawn.Folder());
  EXPECT_THAT(StreetsOf(opened, u"Addressed"), ElementsAre("First"));
  EXPECT_THAT(StreetsOf(opened, u"Bounded"), ElementsAre("Second"));
  EXPECT_THAT(StreetsOf(opened, u"Near"), ElementsAre("Third"));
  EXPECT_THAT(StreetsOf(opened, u"Titled"), ElementsAre("Fourth"));
  // A city known from a town node is located at that node.
  EXPECT_LT(opened.MetresBetween(opened.map.Addresses().GetCityLocation(opened.City(u"Near")).value(), drawn.At('t')),
            1);
}

TEST(BuiltAddresses, StreetsAreSortedAndMergedByTheirStoredNames) {
  const TestMap drawn("A-B-C-D-E-F", {{"AB", Named(kResidential, "Zed")},
                                      {"BC", Named(kResidential, "Łęka")},
                                      {"CD", Named(kResidential, "Leka")},
                                      {"DE", Named(kResidential, "am Ufer").With("ref", "B7")},
                                      {"EF", Named(kResidential, std::string(300, 'x'))}});
  const OpenedMap opened(drawn.Folder());
  // Order ignores case, so "am Ufer" comes before "Leka" and "Zed" after the x's. Łęka loses its
  // accents when stored and merges with Leka, and the name of 300 letters is cut to 255.
  EXPECT_THAT(StreetsOf(opened, u"Test map"), ElementsAre("am Ufer", "Leka", std::string(255, 'x'), "Zed"));
}

}  // namespace
}  // namespace wendomarix
