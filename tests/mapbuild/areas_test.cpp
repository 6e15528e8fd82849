#include <gmock/gmock.h>

#include "mapbuild/opened_map.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesOf(const NameIndex& names, const std::vector<int>& streets) {
  std::vector<std::string> texts;
  for (const int street : streets) texts.push_back(ToUtf8(names.GetStreetName(street)));
  return texts;
}

std::vector<std::string> StreetsOf(const OpenedMap& opened, AreaKind kind, int area) {
  return NamesOf(opened.map.Names(), opened.map.Names().GetAreaStreetList(kind, area).entries);
}

std::vector<std::string> AreasOf(const OpenedMap& opened, AreaKind kind) {
  std::vector<std::string> names;
  for (const NamedArea& area : opened.map.Names().GetAreaList(kind).entries) names.emplace_back(area.name);
  return names;
}

TEST(BuiltAreas, ARoadNumberNamesTheRoadButIsNoStreet) {
  const TestMap drawn("A-B-C-D",
                      {{"AB", Named(kSecondary, "Churer Strasse").With("ref", "414")},
                       {"BC", kSecondary.With("ref", "28")},
                       {"CD", kMotorway.With("ref", "A13").With("name", "Rheintalautobahn")}},
                      {{'B', House(2, "Churer Strasse")}});
  const OpenedMap opened(drawn.Folder());
  EXPECT_THAT(StreetsOf(opened, AreaKind::kCity, 1), ElementsAre("Churer Strasse"));
  EXPECT_EQ(opened.map.Names().GetLinkName(drawn.LinkBetween('A', 'B')), u"Churer Strasse / 414");
  EXPECT_EQ(opened.map.Names().GetLinkName(drawn.LinkBetween('B', 'C')), u"28");
  EXPECT_EQ(opened.map.Names().GetLinkName(drawn.LinkBetween('C', 'D')), u"A13");
  for (const TextView number : {u"414", u"28", u"A13"}) {
    const int street = opened.Street(number);
    EXPECT_FALSE(opened.map.Names().StreetHasAreas(AreaKind::kCity, street));
    EXPECT_EQ(opened.map.Addresses().GetHouseNumberLimits({.street = street}).highest, 0);
  }
}

TEST(BuiltAreas, AZipLiesInTheMiddleOfItsStreetsAndAPlaceWithoutStreetsIsNoCity) {
  const TestMap drawn(R"(
        a         b         c         d
      A---------B---------C---------D---------E
                                                  t)",
                      {{"ABCDE", Named(kResidential, "Long Road")}},
                      {{'a', House(1, "Long Road", "Ashby", "100")},
                       {'b', House(3, "Long Road", "Ashby", "100")},
                       {'c', House(5, "Long Road", "Ashby", "100")},
                       {'d', House(7, "Long Road", "Ashby", "100")},
                       {'t', Town("Nowhere")}},
                      {.metres_per_character = 50});
  const OpenedMap opened(drawn.Folder());
  EXPECT_THAT(AreasOf(opened, AreaKind::kCity), ElementsAre("Ashby"));
  const std::optional<GeoPoint> centre = opened.map.Addresses().GetZipLocation(1);
  ASSERT_TRUE(centre);
  EXPECT_LT(opened.MetresBetween(*centre, drawn.At('C')), 300);
}

}  // namespace
}  // namespace wendomarix
