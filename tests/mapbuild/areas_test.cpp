/*
 * Checks how the map builder assigns streets to cities and postcodes, and how it treats road
 * numbers. Drawn maps supply roads, addressed houses, town nodes and boundary relations, and the
 * tests read the result back through the name and address indexes. Several sources often compete
 * for one street, so the drawings place them such that a wrong order of preference gives a
 * different name. Helpers turn stored names into text and reduce a street's areas to a single
 * answer.
 */
#include <gmock/gmock.h>

#include "foundation/map_code_page.h"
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

// Keeps the order of the index, so the expectations below check the sorting as well as the names.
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
  // A secondary road shows its name and number together, or its number alone if it has no name.
  // The motorway shows just its number although it has a name.
  EXPECT_EQ(opened.map.Names().GetLinkName(drawn.LinkBetween('A', 'B')), u"Churer Strasse / 414");
  EXPECT_EQ(opened.map.Names().GetLinkName(drawn.LinkBetween('B', 'C')), u"28");
  EXPECT_EQ(opened.map.Names().GetLinkName(drawn.LinkBetween('C', 'D')), u"A13");
  // Numbers are looked up in the same way as street names, but they must belong to no city and
  // have no houses.
  for (const TextView number : {u"414", u"28", u"A13"}) {
    const int street = opened.Street(number);
    EXPECT_FALSE(opened.map.Names().StreetHasAreas(AreaKind::kCity, street));
    EXPECT_EQ(opened.map.Addresses().GetHouseNumberLimits({.street = street}).highest, 0);
  }
}

TEST(BuiltAreas, AZipLiesInTheMiddleOfItsStreetsAndAPlaceWithoutStreetsIsNoCity) {
  // The road is 40 characters long at 50 metres each, thus 2000 metres, with C at its middle. The
  // limit of 300 metres rules out a location at either end. Nowhere has no street left to claim,
  // because the only road already belongs to Ashby by its addresses.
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

// Tags of a boundary relation at the municipal level. A test can add a postal code to them.
Tags Municipality(std::string_view name) {
  return {{"type", "boundary"}, {"boundary", "administrative"}, {"admin_level", "8"}, {"name", name}};
}

Text CityOfStreet(const OpenedMap& opened, TextView street) {
  const IndexList<NamedArea> cities = opened.map.Names().GetStreetAreas(AreaKind::kCity, opened.Street(street));
  // Gives the name only if the street lies in exactly one city. With none or several the text is
  // empty, so a street wrongly put into two cities fails the comparison.
  return cities.entries.size() == 1 ? DecodeMapText(cities.entries.front().name) : u"";
}

TEST(BuiltAreas, CitiesComeFromBoundariesNamedAsTheAddressesNameThem) {
  // Ashby's boundary comes in two ways that close only when joined, w-x-v and v-z-w. Brill's
  // single way runs y-x-v-u and stays open between u and y, yet Eagle Way must count as inside.
  // House A names its own street as its city, which must not create a city called Long Road. Tiny
  // lies within Ashby's boundary and adds no city, while Near lies outside both and serves Far
  // Road.
  const TestMap drawn(R"(
                        w         x         y
                          a
      G---H  n            A---B     E---F
                          b
                          C---D t
                        z         v         u)",
                      {{"AB", Named(kResidential, "Long Road")},
                       {"CD", Named(kResidential, "Short Lane")},
                       {"EF", Named(kResidential, "Eagle Way")},
                       {"GH", Named(kResidential, "Far Road")}},
                      {{'a', House(1, "Long Road", "Ashby")},
                       {'b', House(2, "Long Road", "ASHBY (X)")},
                       {'A', House(3, "Long Road", "Long Road")},
                       {'t', Town("Tiny")},
                       {'n', Town("Near")}},
                      {.metres_per_character = 100,
                       .relations = {{{"wxv", "vzw"}, Municipality("Stadt Ashby")},
                                     // The extract ends at y and u, and cuts the boundary there.
                                     {{"yxvu"}, Municipality("Brill")}}});
  const OpenedMap opened(drawn.Folder());
  // The relation says "Stadt Ashby", but the addresses inside it say "Ashby", and their spelling
  // is the one kept. "ASHBY (X)" counts as the same city.
  EXPECT_THAT(AreasOf(opened, AreaKind::kCity), ElementsAre("Ashby", "Brill", "Near"));
  const std::pair<TextView, TextView> cases[] = {
      {u"Long Road", u"Ashby"}, {u"Short Lane", u"Ashby"}, {u"Eagle Way", u"Brill"}, {u"Far Road", u"Near"}};
  for (const auto& [street, city] : cases) EXPECT_EQ(CityOfStreet(opened, street), city) << ToUtf8(street);
}

TEST(BuiltAreas, TheSpellingsOfOneNameAreOneCityAlsoInTheTitle) {
  // Rua C has no address and lies far from the other two, so it takes its city from the title.
  // Case, the hyphen and the suffix in brackets must not split the name, or the list would hold
  // more than one city.
  const TestMap drawn("A-B   C-D   E-F",
                      {{"AB", Named(kResidential, "Rua A")},
                       {"CD", Named(kResidential, "Rua B")},
                       {"EF", Named(kResidential, "Rua C")}},
                      {{'A', House(1, "Rua A", "Porto Alegre")}, {'C', House(1, "Rua B", "PORTO ALEGRE (RS)")}},
                      {.metres_per_character = 500, .title = "porto-alegre"});
  const OpenedMap opened(drawn.Folder());
  EXPECT_THAT(AreasOf(opened, AreaKind::kCity), ElementsAre("Porto Alegre"));
  EXPECT_THAT(StreetsOf(opened, AreaKind::kCity, 1), ElementsAre("Rua A", "Rua B", "Rua C"));
}

Text ZipOfStreet(const OpenedMap& opened, TextView street) {
  const IndexList<NamedArea> zips = opened.map.Names().GetStreetAreas(AreaKind::kZip, opened.Street(street));
  // As for cities, an empty text stands for no postcode or for several.
  return zips.entries.size() == 1 ? DecodeMapText(zips.entries.front().name) : u"";
}

TEST(BuiltAreas, AStreetWithoutPostcodesTakesThatOfItsRoadOrItsArea) {
  // Each road has a different nearest source. Postal Way lies in a postal boundary, Town Way in a
  // municipality with a code, and Coded Road has its own tag. House Road has an addressed
  // building, Next Road lies beside that building, and Place Road is close to a town node. Remote
  // Road has only the addresses elsewhere in Bigtown, where 7000 occurs twice and 7001 once, so
  // 7000 is expected.
  const TestMap drawn(R"(
      a      b e      f
       J----K   L----M   N----O   Q----R 1----2           W----X z
      d      c h      g              s  t
                                     v  u

      i                          j
        5 6 7

                             3----4
      l                          k                                 )",
                      {{"JK", Named(kResidential, "Postal Way")},
                       {"LM", Named(kResidential, "Town Way")},
                       {"NO", Named(kResidential, "Coded Road").With("postal_code", "3000")},
                       {"QR", Named(kResidential, "House Road")},
                       {"12", Named(kResidential, "Next Road")},
                       {"WX", Named(kResidential, "Place Road")},
                       {"34", Named(kResidential, "Remote Road")},
                       {"stuvs", House(1, "House Road", "Hamlet", "4000").With("building", "yes")}},
                      {{'z', Town("Zed").With("postal_code", "6000")},
                       {'5', House(1, "Gone Road", {}, "7000")},
                       {'6', House(2, "Gone Road", {}, "7000")},
                       {'7', House(3, "Gone Road", {}, "7001")}},
                      {.metres_per_character = 100,
                       .relations = {{{"abcda"}, {{"boundary", "postal_code"}, {"postal_code", "1000"}}},
                                     {{"efghe"}, Municipality("Twotown").With("postal_code", "2000")},
                                     {{"ijkli"}, Municipality("Bigtown")}}});
  const OpenedMap opened(drawn.Folder());
  const std::pair<TextView, TextView> cases[] = {
      {u"Postal Way", u"1000"}, {u"Town Way", u"2000"},   {u"Coded Road", u"3000"}, {u"House Road", u"4000"},
      {u"Next Road", u"4000"},  {u"Place Road", u"6000"}, {u"Remote Road", u"7000"}};
  for (const auto& [street, zip] : cases) EXPECT_EQ(ZipOfStreet(opened, street), zip) << ToUtf8(street);
  // The relation that supplies the code 2000 also supplies the city.
  EXPECT_EQ(CityOfStreet(opened, u"Town Way"), u"Twotown");
  // No boundary lies around the street, but an address does near it.
  EXPECT_EQ(CityOfStreet(opened, u"Next Road"), u"Hamlet");
}

}  // namespace
}  // namespace wendomarix
