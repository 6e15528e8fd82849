/*
 * Builds small maps from drawings with house numbers, opens them and asks the address index where
 * each number stands. Letters in a drawing mark positions: some carry houses or belong to ways,
 * and others serve only as the place to measure to. The first three tests share `ExpectPlaced`,
 * which compares the found position with a letter; the last one looks at the link that a number
 * falls on.
 */
#include <gmock/gmock.h>

#include "mapbuild/opened_map.h"

namespace wendomarix {
namespace {

struct PlacedHouse {
  int number;
  char letter;  ///< Where it stands.
};

/// Each number is found on the street, nearer to its letter than `reach_metres`.
void ExpectPlaced(const TestMap& drawn, std::string_view street, std::span<const PlacedHouse> houses,
                  double reach_metres) {
  const OpenedMap opened(drawn.Folder());
  const StreetQuery query{.street = opened.Street(FromUtf8(street))};
  for (const auto& [number, letter] : houses) {
    const std::optional<HouseLocation> found = opened.map.Addresses().GetHouseLocation(query, number);
    ASSERT_TRUE(found) << number;
    EXPECT_LT(opened.MetresBetween(found->point, drawn.At(letter)), reach_metres) << number;
  }
}

// The odd numbers rise from A while the even ones fall towards B, each side filling only its own
// part of the link. 7 stands about a third of the way along; a range from 1 to 7 over the whole
// link would put it at B.
TEST(BuiltHouseNumbers, StandWhereTheirHousesStandAlongTheLink) {
  // Plain ranges from the lowest to the highest number would spread these over the whole link.
  const TestMap drawn(R"(
       a b c d
      A-------------------B
                   e f g h)",
                      {{"AB", Named(kResidential, "Oak Road")}},
                      {{'a', House(1, "Oak Road")},
                       {'b', House(3, "Oak Road")},
                       {'c', House(5, "Oak Road")},
                       {'d', House(7, "Oak Road")},
                       {'e', House(8, "Oak Road")},
                       {'f', House(6, "Oak Road")},
                       {'g', House(4, "Oak Road")},
                       {'h', House(2, "Oak Road")}});
  const PlacedHouse houses[] = {{1, 'a'}, {3, 'b'}, {5, 'c'}, {7, 'd'}, {8, 'e'}, {6, 'f'}, {4, 'g'}, {2, 'h'}};
  ExpectPlaced(drawn, "Oak Road", houses, 30);
}

// Between b and c the numbers leap from 49 to 101. One even range from 47 to 113 would put 101 at
// 54/66, or 82 percent of the link, while c stands only a quarter of the way along.
TEST(BuiltHouseNumbers, CutTheLinkWhereTheNumbersJump) {
  const TestMap drawn(R"(
       ab  c   d   e   f
      A-------------------B)",
                      {{"AB", Named(kResidential, "Oak Road")}},
                      {{'a', House(47, "Oak Road")},
                       {'b', House(49, "Oak Road")},
                       {'c', House(101, "Oak Road")},
                       {'d', House(105, "Oak Road")},
                       {'e', House(109, "Oak Road")},
                       {'f', House(113, "Oak Road")}});
  const PlacedHouse houses[] = {{47, 'a'}, {49, 'b'}, {101, 'c'}, {105, 'd'}, {109, 'e'}, {113, 'f'}};
  ExpectPlaced(drawn, "Oak Road", houses, 30);
  // Places near the two ends of the road must belong to different links, which shows that the road
  // was cut and not just numbered unevenly.
  EXPECT_NE(drawn.LinkBetween('A', 'B', 0.1), drawn.LinkBetween('A', 'B', 0.9));
}

TEST(BuiltHouseNumbers, ComeFromInterpolationWaysBuildingsAndEntrances) {
  const Tags even = {{"addr:interpolation", "even"}, {"addr:street", "Oak Road"}};
  // Names no street, unlike the other two interpolation ways; the houses at its ends, r and s, do,
  // and 11 must still be found on Oak Road.
  const Tags odd = {{"addr:interpolation", "odd"}};
  const Tags all = {{"addr:interpolation", "all"}, {"addr:street", "Elm Road"}};
  // One building carries two numbers in a single tag, and both are looked up at its corner z.
  const Tags building = {{"building", "yes"}, {"addr:housenumber", "40;42"}, {"addr:street", "Elm Road"}};
  const TestMap drawn(R"(
        p       m         q
      A-------------------B
        r         n       s

        t    u    v
      C-------------------D
                  w--x
                 ez--ky)",
                      {{"AB", Named(kResidential, "Oak Road")},
                       {"pq", even},
                       {"rs", odd},
                       {"CD", Named(kResidential, "Elm Road")},
                       {"tuv", all},
                       {"wxkzw", building}},
                      {{'p', House(2, "Oak Road")},
                       {'q', House(20, "Oak Road")},
                       {'r', House(1, "Oak Road")},
                       {'s', House(19, "Oak Road")},
                       {'t', House(1, "Elm Road")},
                       {'u', House(5, "Elm Road")},
                       {'v', House(11, "Elm Road")},
                       {'e', House(39, "Elm Road").With("entrance", "main")},
                       {'y', House(44, "Elm Road")}});
  // From p to q there are 18 characters for the numbers 2 to 20, so 10 lies 8 characters on, at m.
  // Likewise 11 lies 10 characters from r, at n.
  const PlacedHouse oak[] = {{10, 'm'}, {11, 'n'}, {2, 'p'}, {19, 's'}};
  ExpectPlaced(drawn, "Oak Road", oak, 30);
  // 3 lies halfway between t and u, and 8 halfway between u and v. No letter stands there, so they
  // are measured to a neighbouring house, which is why the reach is 60 here and not 30.
  const PlacedHouse elm[] = {{3, 't'}, {5, 'u'}, {8, 'v'}, {40, 'z'}, {42, 'z'}, {39, 'e'}, {44, 'y'}};
  ExpectPlaced(drawn, "Elm Road", elm, 60);
}

// No house has a number between 3 and 21, yet each one asked for there is found: 10 and 13 on the
// first link, 14 and 15 on the second. Even numbers are found too, though all four houses are odd.
TEST(BuiltHouseNumbers, EveryNumberWithinTheStreetsLimitsIsFoundAtTheNearestHouses) {
  const TestMap drawn(R"(
           a         b         c         d
      A-------------------B-------------------C

      D-------------------E)",
                      {{"AB", Named(kResidential, "Oak Road")},
                       {"BC", Named(kResidential, "Oak Road")},
                       {"DE", Named(kResidential, "Ash Road")}},
                      {{'a', House(1, "Oak Road")},
                       {'b', House(3, "Oak Road")},
                       {'c', House(21, "Oak Road")},
                       {'d', House(23, "Oak Road")}});
  const OpenedMap opened(drawn.Folder());
  const AddressIndex& addresses = opened.map.Addresses();
  const StreetQuery oak{.street = opened.Street(u"Oak Road")};
  const int first = drawn.LinkBetween('A', 'B'), second = drawn.LinkBetween('B', 'C');
  for (const auto& [number, link] :
       {std::pair{1, first}, {10, first}, {13, first}, {14, second}, {15, second}, {22, second}, {23, second}}) {
    const std::optional<HouseLocation> found = addresses.GetHouseLocation(oak, number);
    ASSERT_TRUE(found) << number;
    EXPECT_EQ(found->link, link) << number;
  }
  // The houses keep their places: the wider ranges that fill the gap come last.
  EXPECT_LT(opened.MetresBetween(addresses.GetHouseLocation(oak, 3).value().point, drawn.At('b')), 30);
  // 25 is above the highest house, 23, and Ash Road has no houses at all, so neither lookup may
  // give a location.
  EXPECT_FALSE(addresses.GetHouseLocation(oak, 25));
  EXPECT_FALSE(addresses.GetHouseLocation({.street = opened.Street(u"Ash Road")}, 1));
}

}  // namespace
}  // namespace wendomarix
