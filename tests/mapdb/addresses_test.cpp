/*
 * Tests address look-up on a small hand-made map: names and lists, the streams that hold a
 * street's links and house ranges, the way from an address to a point and back, street crossings,
 * and the matching of typed text. The fixture opens map_ from files_, so a test that changes the
 * files has to reopen the map. Cities, zips and streets count from 1, and 0 leaves them open in a
 * query. Links count from 0, but street streams and link lists give the link plus 1.
 */
#include <gmock/gmock.h>

#include "hand_map.h"
#include "mapdb/address/address_lookup.h"
#include "mapdb/address/address_match.h"
#include "mapdb/address/name_score.h"
#include "mapdb/address/street_crossing.h"
#include "mapdb/marked_collections.h"

namespace wendomarix {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

using Addresses = HandMapTest;

std::vector<StreetElement> ElementsOf(const TabTables& tables, int street) {
  std::vector<StreetElement> elements;
  // Next gives nothing at the end of the stream, and also at a house range that it cannot decode.
  for (StreetStream stream(tables, street); const auto element = stream.Next();) elements.push_back(*element);
  return elements;
}

TEST_F(Addresses, ComposesNames) {
  const NameIndex names = map_.Names();
  EXPECT_EQ(names.GetStreetName(kOakStreet), u"N OAK ST, Extension");
  EXPECT_EQ(names.GetStreetName(kNamelessStreet), u"");
  EXPECT_EQ(names.GetLinkName(kTwoNames), u"HIGH RD / A1");
  EXPECT_EQ(names.GetLinkName(kThreeNames), u"HIGH RD / MAIN ST / A1");
  // Links count from 0, so id - 1 asks for links -2, -1 and 99998, which the map does not have.
  for (const int id : {-1, 0, 99999}) EXPECT_EQ(names.GetCityName(id) + names.GetLinkName(id - 1), u"");
}

TEST_F(Addresses, NamesUnnamedAndSpecialLinksAfterTheRoadAhead) {
  const MapMessages texts({.look_up_text = [](TextView key) { return key == u"IDS_COMMONMSG03" ? u"Exit" : u"Goal"; }});
  const PathItem route[] = {{kUnnamedNear}, {kMainWest}, {kExit12}, {kUnnamedFar}, {kUnnamedNear}};
  // The path is stored from the goal back to the start, so the road ahead lies at lower positions.
  // Position 0 has nothing ahead and gets the goal text; position 4 passes over the exits at 3 and
  // 2 to MAIN ST at 1.
  const auto name = [&](int position) { return map_.Names().GetLinkName(route[position].line, route, position); };
  EXPECT_THAT(name(0), FieldsAre(u">> Goal", false));
  EXPECT_THAT(name(1), FieldsAre(u"MAIN ST", false));
  EXPECT_THAT(name(2), FieldsAre(u"Exit 12: MAIN ST", true));
  EXPECT_THAT(name(3), FieldsAre(u"EXIT 7: MAIN ST", true));
  EXPECT_THAT(name(4), FieldsAre(u">> MAIN ST", false));
}

TEST_F(Addresses, ListsLeaveOutWhatHasNoName) {
  const NameIndex names = map_.Names();
  const auto cities = ElementsAre(FieldsAre(kNewtown, _), FieldsAre(kSpringfield, "SPRINGFIELD"));
  // The second field is one higher than the number of entries here, so it cannot serve as the
  // length of the list.
  EXPECT_THAT(names.GetAreaList(AreaKind::kCity), FieldsAre(cities, 3));
  EXPECT_THAT(names.GetStreetList(), FieldsAre(ElementsAre(1, 2, 3, 4, 5), 6));
  EXPECT_THAT(names.GetAreaStreetList(AreaKind::kCity, kSpringfield),
              FieldsAre(ElementsAre(kHighRoad, kMainStreet, kOakStreet), 4));
  EXPECT_THAT(names.GetAreaStreetList(AreaKind::kZip, kZip01102).entries, ElementsAre(kMainStreet));
  EXPECT_THAT(names.GetStreetAreas(AreaKind::kCity, kMainStreet), FieldsAre(cities, 3));
  EXPECT_TRUE(names.StreetHasAreas(AreaKind::kZip, kHighRoad));
  EXPECT_FALSE(names.StreetHasAreas(AreaKind::kCity, kA1));
}

TEST_F(Addresses, BothStreamLayoutsGiveTheSameElements) {
  // A range holds its flags, the number at 100 percent and the number at 0 percent. The element
  // {0, 1} has no link, yet both layouts must give it.
  const std::vector<StreetElement> expected = {{kMainWest + 1, 1, false, {1, 10, 20}, {2, 40, 22}},
                                               {0, 1},
                                               {kMainMiddle + 1, 2, true},
                                               {kMainEast + 1, 3, true, {1, 10, 20}}};
  for (const StreamLayout layout : {StreamLayout::kWide, StreamLayout::kNarrow}) {
    files_ = HandMap(layout);
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(ElementsOf(map_.Tables(), kMainStreet), expected);
  }
}

TEST_F(Addresses, DecodesEveryFormOfHouseRange) {
  struct Case {
    std::uint8_t flags;
    std::uint8_t code;
    Bytes data;
    std::optional<std::pair<int, int>> range;
  };
  // The first two rows share code and data, so the flags alone turn 14 into 17. Rows without a
  // range are forms that the decoder has to refuse.
  const Case cases[] = {
      {1, 1, {0x5B}, {{14, 11}}},
      {2, 1, {0x5B}, {{17, 11}}},
      {1, 2, {0x5B}, {{11, 14}}},
      {2, 3, {0x5B}, {{5, 11}}},
      {1, 5, {0x85, 0x01}, {{3, 8}}},
      {1, 7, {0x01, 0x05, 0x00}, {{259, 2}}},
      {1, 9, {0x01, 0x20, 0x00}, {{2, 1}}},
      {2, 11, {0x01, 0x40, 0x01, 0x00}, {{5, 7}}},
      {1, 12, {0x01, 0x00, 0x02, 0x00}, {{2, 1}}},
      {1, 13, {0x01, 0x00, 0x02, 0x00, 0x35}, {{196610, 327681}}},
      {1, 14, {0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF}, {{1, 0xFFFFFF}}},
      {4, 2, {0x01, 0x01}, {{257, 257}}},
      {1, 0, {}},
      {1, 15, {0, 0, 0, 0, 0}},
      {4, 5, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // The second link shows that the range took exactly its own bytes: one too many or too few
    // would spoil the link's number.
    const Bytes stream = ByteWriter().U24(kMainWest + 1).U8(1).U8(c.code).Raw(c.data).U24(kOakLink + 1).Take();
    const Bytes starts = ByteWriter().U32(0).U32(stream.size()).Take();
    TabTables tables = map_.Tables();
    // The flags are passed as a pointer and a length into the case itself, so the case must live
    // until the elements are read.
    tables.street_streams = stream;
    tables.stream_starts_low = starts;
    tables.left_house_flags = {&c.flags, 1};
    tables.right_house_flags = {};
    const std::vector<StreetElement> elements = ElementsOf(tables, 1);
    // A refused range ends the stream: neither its own link nor the one behind it is given.
    ASSERT_EQ(elements.size(), c.range ? 2 : 0);
    if (!c.range) continue;
    EXPECT_EQ(elements[0].left, (HouseRange{c.flags, c.range->first, c.range->second}));
    EXPECT_EQ(elements[0].left.HouseAt(100), c.range->first);
    EXPECT_EQ(elements[0].left.HouseAt(0), c.range->second);
    EXPECT_EQ(elements[1].link_number, kOakLink + 1);
  }
}

TEST_F(Addresses, LocatesHouses) {
  const StreetQuery main{kSpringfield, 0, kMainStreet};
  const auto locate = [&](int house) { return LocateHouse(map_, main, house); };
  // Houses keep off the ends of a link. In the range from 10 to 20, house 20 stands at 1/12 of the
  // link, cut to 8 percent, and house 10 at 11/12, or 91. On the other side, from 22 to 40, house
  // 40 stands at 19/20, or 95.
  EXPECT_THAT(locate(10).value, FieldsAre(Degrees(InTown(18, 0)), kMainWest, 91, Side::kLeft, u"01101"));
  EXPECT_EQ(locate(20).value.percent, 8);
  EXPECT_THAT(locate(40).value, FieldsAre(_, kMainWest, 95, Side::kRight, _));
  // 23 is within the street's limits of 10 and 40, but no link has it on either side.
  EXPECT_EQ(locate(23).status, LookupStatus::kHouseNotFound);
  EXPECT_EQ(locate(0).status, LookupStatus::kHouseNotFound);
  EXPECT_EQ(locate(-1).status, LookupStatus::kBadArgument);
  // The last field names the area that the query left open: the zip if a city was given, the city
  // if a zip was.
  EXPECT_THAT(LocateHouse(map_, {0, kZip01102, kMainStreet}, 10).value, FieldsAre(_, kMainEast, _, _, u"SPRINGFIELD"));
  EXPECT_THAT(map_.Addresses().GetHouseNumberLimits(main), FieldsAre(10, 40));
  EXPECT_THAT(map_.Addresses().GetHouseNumberLimits({kNewtown, 0, kMainStreet}), FieldsAre(0, 0));
}

TEST_F(Addresses, TellsTheAddressAtAPoint) {
  const AddressIndex addresses = map_.Addresses();
  const auto at = [&](int x, int y) {
    const NearestLink nearest = map_.Links().FindNearestLink(Degrees(InTown(x, y)), LinkFilter::kAll).value();
    return addresses.GetAddressAtPoint(nearest.link, nearest.side, nearest.percent);
  };
  // This point is at 8 percent, where house 20 is located, yet it reads as 19, because 8 percent
  // of the way from 20 to 10 is 19.2. A house does not always survive the way to a point and back.
  EXPECT_THAT(at(184, 5), FieldsAre(u"SPRINGFIELD", u"01101", ElementsAre(u"MAIN ST", u"", u""), u"19"));
  EXPECT_EQ(at(2, -5).house, u"40");
  // This link has no house ranges, so the house stays empty although city and zip are known.
  EXPECT_THAT(at(300, 5), FieldsAre(u"NEWTOWN (EAST, WEST)", u"01102", _, u""));
  EXPECT_THAT(at(100, 500), FieldsAre(u"", u"", ElementsAre(u"HIGH RD", u"A1", u""), u""));
  EXPECT_EQ(addresses.GetAddressAtPoint(Link(kUnlisted), Side::kLeft, 50).streets[0], u"");
  EXPECT_THAT(addresses.GetLinkAddressInfo(Link(kMainEast)),
              FieldsAre(FieldsAre(u"SPRINGFIELD", u"01102", u"10", u"20"), FieldsAre(_, _, u"", u""), _));
}

TEST_F(Addresses, LocatesCitiesZipsAndStreets) {
  EXPECT_EQ(Dots(LocateCity(map_, kSpringfield).value), InTown(300, 300));
  EXPECT_EQ(Dots(LocateCity(map_, kNewtown).value), InTown(300, 0));
  EXPECT_EQ(Dots(LocateZip(map_, kZip01101).value), InTown(100, 0));
  EXPECT_EQ(LocateCity(map_, kNamelessCity).status, LookupStatus::kCityNotFound);
  EXPECT_EQ(LocateZip(map_, 3).status, LookupStatus::kZipNotFound);

  MarkedCollections set;
  EXPECT_TRUE(LocateStreet(map_, {kSpringfield, 0, kMainStreet}, set).IsFound());
  // The middle link belongs to Newtown and is left out, but the box spans the gap.
  EXPECT_THAT(set.Members(), ElementsAre(Link(kMainWest), Link(kMainEast)));
  EXPECT_EQ(set.Box(), DotBox::Spanning(InTown(0, 0), InTown(600, 0)));
  EXPECT_EQ(LocateStreet(map_, {0, 0, kMainStreet}, set).status, LookupStatus::kBadArgument);
  EXPECT_EQ(LocateStreet(map_, {kNewtown, 0, kOakStreet}, set).status, LookupStatus::kStreetNotFound);
  // The set held two links before, so a failed search has to empty it.
  EXPECT_EQ(set.GetCount(), 0);
  EXPECT_THAT(map_.Addresses().GetStreetLinks({0, kZip01102, kMainStreet}, LinkFilter::kRoutableOnly),
              ElementsAre(kMainMiddle + 1, kMainEast + 1));
}

TEST_F(Addresses, FindsWhereStreetsCrossOrComeNearest) {
  MarkedCollections main, other;
  // Without a city or zip this takes the whole street, whereas LocateStreet refuses such a query.
  map_.Addresses().GetStreetLocation({.street = kMainStreet}, &main);
  EXPECT_EQ(LocateCrossing(map_, main, other).state, CrossingState::kNothingToCompare);
  for (const auto& [link, state, x] : {std::tuple<int, CrossingState, int>{kOakLink, CrossingState::kOneCrossing, 100},
                                       {kThreeNames, CrossingState::kSeveralCrossings, 350},
                                       {kUnnamedNear, CrossingState::kWithin25Metres, 400},
                                       {kUnnamedFar, CrossingState::kWithin100Metres, 400},
                                       {kTwoNames, CrossingState::kFarApart, 0}}) {
    // This has to replace what the set held, or the oak link of the first round would go on giving
    // its crossing.
    map_.MarkLinks({&link, 1}, other);
    EXPECT_THAT(LocateCrossing(map_, main, other), FieldsAre(state, Degrees(InTown(x, 0)))) << link;
  }
}

TEST(StreetCrossing, HandlesCollinearAndHugeSegments) {
  const auto meet = [](DotSegment first, DotSegment second) { return IntersectSegments(first, second, {{}, 1e9}); };
  const auto is = [](SegmentContact contact, double x, double y) {
    return FieldsAre(contact, FieldsAre(ExactDotPoint(x, y), 0));
  };
  // Both segments lie on one line but share a single point, which counts as a crossing, not an
  // overlap.
  EXPECT_THAT(meet({{0, 20}, {0, 10}}, {{0, 20}, {0, 30}}), is(SegmentContact::kCrossing, 0, 20));
  // The shared part runs from 15 to 20. The first segment starts outside it, so the second one's
  // end at 15 is reported; in the next check the first segment's start, 20, lies inside and is the
  // answer.
  EXPECT_THAT(meet({{10, 0}, {20, 0}}, {{30, 0}, {15, 0}}), is(SegmentContact::kOverlap, 15, 0));
  EXPECT_THAT(meet({{20, 0}, {10, 0}}, {{0, 0}, {30, 0}}), is(SegmentContact::kOverlap, 20, 0));
  constexpr int kFar = 1 << 24;
  // Products of two such lengths reach 2 to the power of 48, which 32-bit arithmetic cannot hold.
  EXPECT_THAT(meet({{0, 0}, {kFar, kFar}}, {{0, kFar}, {kFar, 0}}), is(SegmentContact::kCrossing, kFar / 2, kFar / 2));
}

TEST(NameScore, RewardsCommonLettersAndContainedTexts) {
  // These scores are 1000 times the letters common to both in the same order, divided by the
  // longer length: 4 / 5 gives 800, and 4 / 7 gives 571 in the next line.
  EXPECT_EQ(StringSimilarity(u"MAIN", u"MAINE"), 800);
  EXPECT_EQ(StringSimilarity(u"ABCBDAB", u"BDCABA"), 571);
  EXPECT_EQ(StringSimilarity(u"MAIN", u""), 0);
  // WEST equals one of the names in brackets, and its full 1000 is scaled by 0.5.
  EXPECT_EQ(AlternativesSimilarity(u"NEWTOWN (EAST, WEST)", u"WEST", 0.5), 500);
  EXPECT_EQ(AcceptedNameScore(600, kCityDivisor), 1000 * 1000);
  EXPECT_FALSE(AcceptedNameScore(599, kCityDivisor));
}

TEST_F(Addresses, MatchesTypedAddresses) {
  // Case and outer spaces do not matter. Six common letters of eleven would score only 545, below
  // the 600 that a city needs, so this match depends on the reward for a contained text.
  EXPECT_THAT(MatchAddress(map_, {u" spring "}), ElementsAre(FieldsAre(1286 * 1286, kSpringfield, 0, 0, 0)));
  EXPECT_EQ(MatchAddress(map_, {u"Newtown", u"01102"}).at(0).city, kNewtown);
  EXPECT_EQ(MatchStreetAll(map_, u"n oak street").at(0).street, kOakStreet);
  // A known street does not make up for an unknown city.
  EXPECT_THAT(MatchAddress(map_, {u"Elsewhere", u"", u"MAIN ST"}), ElementsAre());
  EXPECT_THAT(MatchAddress(map_, {u"Springfield", u"", Text(300, u'A')}), ElementsAre());

  // Main Street has a number 12 in both of its zips.
  for (const auto& [zip, x] : {std::pair{u"01101", 50}, {u"01102", 450}}) {
    const std::vector<AddressMatch> matches = MatchAddress(map_, {u"Springfield", zip, u"12, Main St"});
    const Text text = u"#12, MAIN ST, SPRINGFIELD, " + Text(zip);
    EXPECT_EQ(FormatAddressMatch(map_, matches.at(0)), text);
    // An address may be offered only once, so a second match with the same text fails.
    EXPECT_EQ(std::ranges::count(matches, text, [&](const AddressMatch& m) { return FormatAddressMatch(map_, m); }), 1);
    // House 12 stands at 9/12, or 75 percent, of a link that runs 200 dots westwards. That is 50
    // dots from its western end, at x = 0 or x = 400.
    EXPECT_EQ(Dots(LocateAddressMatch(map_, matches[0]).value()), InTown(x, 0));
  }
  const AddressMatch street = MatchAddress(map_, {u"Springfield", u"", u"Main St", u"99b"}).at(0);
  // No house fits 99b, so the match falls back to the street, and its point is the middle of the
  // first link.
  EXPECT_EQ(FormatAddressMatch(map_, street), u"MAIN ST, SPRINGFIELD");
  EXPECT_EQ(Dots(LocateAddressMatch(map_, street).value()), InTown(100, 0));
}

}  // namespace
}  // namespace wendomarix
