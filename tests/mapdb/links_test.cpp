/*
 * Checks link geometry and the searches for near links on the hand-written map. HandMap::links is
 * the yardstick: the near searches are compared with a plain scan of its segments, at fixed points
 * and at random ones with a fixed seed. Other tests use the town, where distances and percentages
 * can be worked out by hand. Messages that a test provokes must be taken before it ends, as
 * TearDown expects none.
 */
#include <gmock/gmock.h>

#include <random>

#include "hand_map.h"
#include "mapdb/links/link_grid.h"
#include "mapdb/marked_collections.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Links : public HandMapTest {
 protected:
  /// The map's corner, the corners of grid cells, and points anywhere among the scattered roads.
  static std::vector<DotPoint> ProbePoints() {
    std::vector<DotPoint> points = {{0, 0}, {0, 3000}, {3000, 0}, {1024, 1024}, {2047, 3072}, {4096, 2047}};
    std::mt19937 random(1);
    const auto coordinate = [&] { return static_cast<int>(random() % kScatterSide); };
    while (points.size() < 120) points.push_back({coordinate(), coordinate()});
    return points;
  }

  // Lists segments by link number and then by position, the order that the comparison with
  // GetNearLinksSorted relies on. Links with a single point contribute none.
  std::vector<NearLinkRecord> AllSegments() const {
    std::vector<NearLinkRecord> segments;
    for (int link = 0; link < std::ssize(files_.links); ++link) {
      const Line& line = files_.links[link];
      for (int i = 0; i + 1 < std::ssize(line); ++i) {
        segments.push_back({link, line[i], line[i + 1], i, link < files_.first_path});
      }
    }
    return segments;
  }
};

TEST_F(Links, EveryEncodingDecodesToItsPointsWithinItsLimits) {
  for (int link = 0; link < std::ssize(files_.links); ++link) {
    ASSERT_EQ(map_.GetLinkPoints(link), files_.links[link]) << link;
    const DotBox limits = GetLimitsForLink(Link(link)).value();
    // The limits need not be tight: encoding 254 stores them rounded outwards to 256 dots.
    for (const DotPoint point : files_.links[link]) ASSERT_TRUE(limits.Contains(point)) << link;
    ASSERT_EQ(map_.GetGlobalLinkNumber(Link(link)), link);
    ASSERT_EQ(map_.IsLinkPresent(link), link < files_.first_path);
  }
  EXPECT_FALSE(map_.FindLinkPage(-1));
  EXPECT_FALSE(map_.FindLinkPage(files_.links.size()));
}

TEST_F(Links, ReportsWhatIsNoLink) {
  // Page 0 holds city centres, so this object exists but is no link.
  const MapObject city{&map_.Pages()[0], 0};
  EXPECT_FALSE(FindPointByPercent(city, 0));
  EXPECT_EQ(map_.GetGlobalLinkNumber(city), -1);
  // The town page has links 0 to 9, so 10 is the first index past its end.
  EXPECT_TRUE(GetLineForLink({Link(0).page, kTownLinkCount}).empty());
  // This link has a single point and therefore no length to take a share of.
  EXPECT_EQ(FindPercentToEnd(Link(kUnlisted), InTown(0, 0), 1).percent, 0);
  EXPECT_THAT(messages_.Take(), ElementsAre("FindPointByPercent Error: Roads Sign not found!",
                                            "SetCurrentLinkPageInTable Error: Page not found!",
                                            "FindDescForLink Error: Descriptor for link not found!",
                                            "FindPercentToEnd Warning: Loosing of accuracy!"));
}

TEST_F(Links, DataOutsideTheFileIsALinkWithoutPoints) {
  // Sends the link data of the first link page far beyond the end of the file. The map still
  // opens, and the damage shows when a link is read.
  Patch(files_.map, [&](ByteWriter& out) { out.At(files_.pages_block + 88 + 28).U32(1 << 30); });
  ASSERT_TRUE(Reopen());
  EXPECT_TRUE(map_.GetLinkPoints(kMainWest).empty());
  EXPECT_FALSE(map_.FindPointByPercentForLink(kMainWest, 50));
}

TEST_F(Links, PercentIsTheShareLeftToTheEnd) {
  // The link is 200 dots long, so 75 percent left is 50 dots from its start. Values outside 0 to
  // 100 are held to the nearer end.
  for (const auto& [percent, x] : {std::pair{100, 0}, {150, 0}, {75, 50}, {0, 200}, {-5, 200}}) {
    EXPECT_EQ(map_.FindPointByPercentForLink(kMainWest, percent), ExactDotPoint(InTown(x, 0))) << percent;
  }
  // 25 percent left is x = 150, past the middle point at 100 and so on the second segment.
  EXPECT_EQ(FindPointOnLink(Link(kMainWest), 25)->segment, 1);

  const auto progress = [&](int x, int y) {
    return *map_.FindPercentToEndAtDeg(Link(kMainWest), Degrees(InTown(x, y)));
  };
  EXPECT_THAT(progress(50, 0), FieldsAre(75, 0.25, 200));
  // (30, 40) is 50 dots from the start, which leaves 75 percent; its foot at x = 30 would give 85.
  EXPECT_EQ(progress(30, 40).percent, 75);  // Measured to the point itself, not to its foot.
  EXPECT_EQ(progress(900, 0).percent, 0);
  EXPECT_FALSE(map_.FindPercentToEndAtDeg(Link(kMainWest), {0, 0}));
}

TEST_F(Links, NearSearchesFindWhatAScanOfAllSegmentsFinds) {
  const std::vector<NearLinkRecord> segments = AllSegments();
  int turn = 0;
  for (const DotPoint point : ProbePoints()) {
    // Three radii against two filters: after six points each pairing has had its turn.
    const int radius = std::array{30, 100, 700}[++turn % 3];
    const LinkFilter filter = turn % 2 ? LinkFilter::kAll : LinkFilter::kRoutableOnly;
    const DotBox window = DotBox::Around(point, radius, kNoExtent);
    std::vector<NearLinkRecord> expected;
    std::vector<int> expected_links;
    for (const NearLinkRecord& segment : segments) {
      // The searches go by bounding boxes and not by distance, so a slanting segment counts even
      // if only its box touches the window.
      if (!DotBox::Spanning(segment.start, segment.end).Overlaps(window)) continue;
      if (filter == LinkFilter::kRoutableOnly && !segment.routable) continue;
      expected.push_back(segment);
      // Segments of one link stand together, so a look at the last entry is enough to avoid
      // duplicates.
      if (expected_links.empty() || expected_links.back() != segment.link) expected_links.push_back(segment.link);
    }
    const NearLinkQuery query{Degrees(point), radius, 10000, filter};
    std::vector<NearLinkRecord> found = map_.Links().GetNearLinksSorted(query);
    std::vector<int> found_links = map_.Links().FindNearLinks(query);
    // A segment that only starts on the east edge counts too, unless its link's box stays outside.
    std::erase_if(found, [&](const NearLinkRecord& r) { return std::min(r.start.x, r.end.x) == window.max_x; });
    ASSERT_EQ(found, expected) << point.x << ", " << point.y;
    ASSERT_TRUE(std::ranges::includes(found_links, expected_links));
    // Leaves room for one link that merely touches the east edge.
    ASSERT_LE(found_links.size(), expected_links.size() + 1);
    std::vector<int> links_with_ends;
    for (const NearLinkEnds& ends : map_.Links().FindNearLinkEnds(query)) links_with_ends.push_back(ends.link);
    ASSERT_EQ(found_links, links_with_ends);
  }
}

TEST_F(Links, NearSearchesKeepToTheirCapacityAndLimit) {
  const LinkSearch search = map_.Links();
  // Main Street and Oak Street cross here. With room for one result, FindNearLinks keeps the first
  // link and GetNearLinksSorted the later one.
  NearLinkQuery query{Degrees(InTown(100, 0)), 50, 1};
  EXPECT_THAT(search.FindNearLinks(query), ElementsAre(kMainWest));
  EXPECT_EQ(search.GetNearLinksSorted(query).at(0).link, kOakLink);
  // Each end comes with the way from it to the asked point: (0, 0) plus (100, 0), and (200, 0)
  // plus (-100, 0).
  EXPECT_THAT(search.FindNearLinkEnds(query),
              ElementsAre(FieldsAre(kMainWest, InTown(0, 0), DotPoint{100, 0}, InTown(200, 0), DotPoint{-100, 0})));
  query.capacity = 10;
  EXPECT_THAT(search.FindNearLinks(query, kTownLinkCount), ElementsAre(kMainWest, kOakLink));
  // A limit of nine shuts out the whole page of ten links, although the two links found before are
  // numbers 0 and 3.
  EXPECT_THAT(search.FindNearLinks(query, kTownLinkCount - 1), ElementsAre());
  // The point lies outside the map, and even a large radius does not help.
  EXPECT_THAT(search.FindNearLinks({{0, 0}, 100000, 10}), ElementsAre());
}

TEST_F(Links, NearestLinkIsTheTrueNearest) {
  const std::vector<NearLinkRecord> segments = AllSegments();
  for (const DotPoint point : ProbePoints()) {
    double nearest = 1e9;
    for (const NearLinkRecord& segment : segments) {
      if (segment.routable)
        nearest = std::min(nearest, ProjectPointOnSegment(point, {segment.start, segment.end}).distance);
    }
    const GraphLineAtPoint found = map_.FindGraphLineAtPoint(Degrees(point), LinkFilter::kRoutableOnly).value();
    ASSERT_LT(found.line, files_.first_path);
    // The foot comes back as a whole dot, which can be off by half a dot along each axis, or about
    // 0.707 in all.
    ASSERT_NEAR(Distance(Dots(found.foot), point), nearest, 0.71) << point.x << ", " << point.y;
  }
}

TEST_F(Links, NearestLinkTellsTheSideAndGivesUpFarAway) {
  const auto place = [&](DotPoint point, int limit = 0) {
    return map_.FindGraphLineAtPoint(Degrees(point), LinkFilter::kAll, limit);
  };
  // North of a link that runs east is its left side. A point on the line itself counts as left
  // too.
  EXPECT_THAT(*place(InTown(50, 5)), FieldsAre(kMainWest, 75, Side::kLeft, Degrees(InTown(50, 0))));
  EXPECT_EQ(place(InTown(50, -5))->side, Side::kRight);
  EXPECT_EQ(place(InTown(50, 0))->side, Side::kLeft);
  // Main Street ends at x = 600. From there the search reaches 32,499 dots but not 32,500.
  EXPECT_EQ(place(InTown(600 + 32499, 0))->line, kMainEast);
  EXPECT_FALSE(place(InTown(600 + 32500, 0)));
  // A limit widens the search and leaves out later pages, but not the rest of the page that it falls in.
  EXPECT_EQ(place(InTown(600 + 32500, 0), 1)->line, kMainEast);
  // The point lies among the scattered roads, yet with this limit the answer comes from the town
  // page.
  EXPECT_LT(place({3000, 3000}, 1)->line, kTownLinkCount);
}

TEST(NearestLink, LooksBeyondTheSquareThatFoundTheFirstRoad) {
  // Seen from the corner below D and left of C, the square of 1,500 m holds only a corner of CD, 1,980 m away. AB lies
  // outside it but nearer, at 1,600 m.
  const TestMap drawn(R"(
           D





      A-------B







                         C )",
                      {{"AB", kResidential}, {"CD", kResidential}}, {}, {.metres_per_character = 200});
  MapList map;
  ASSERT_TRUE(map.Open(drawn.MapPath(), drawn.TabPath()));
  const GeoPoint corner{drawn.At('D').longitude, drawn.At('C').latitude};
  // D stands five of the eight characters along the way from A to B, hence 0.625.
  EXPECT_EQ(map.FindGraphLineAtPoint(corner, LinkFilter::kAll)->line, drawn.LinkBetween('A', 'B', 0.625));
}

TEST_F(Links, MarksARouteAndFindsTheWayBackToIt) {
  MarkedCollections set;
  const PathItem route[] = {{kMainEast, Direction::kBackward}, {files_.first_path}, {kOakLink, Direction::kEither}};
  // Percentages are held to 0 and 100, and the path in the middle of the route is left out because
  // it is not routable.
  map_.MarkRoute(-5, 140, route, set);
  EXPECT_THAT(set.Members(), ElementsAre(Link(kMainEast), Link(kOakLink)));
  EXPECT_EQ(set.GetRouteEnds(), (RouteEnds{true, 0, 100, Direction::kForward, Direction::kBackward}));
  // Oak Street spans y from -60 to 60 at x = 100, and the last part of Main Street reaches x =
  // 600.
  EXPECT_EQ(set.Box(), DotBox::Spanning(InTown(100, -60), InTown(600, 60)));
  // Main Street's first link runs through this point but is no member. Oak Street is 100 dots
  // away, and the other member 400.
  EXPECT_EQ(map_.FindNearestInCollection(Degrees(InTown(0, 0)), set), kOakLink);
  EXPECT_EQ(map_.FindPercentToEndOfMember(set, 0, Degrees(InTown(450, 0)))->percent, 75);
  EXPECT_FALSE(map_.FindPercentToEndOfMember(set, 2, Degrees(InTown(450, 0))));
  EXPECT_FALSE(map_.FindNearestInCollection({0, 0}, set));

  // Neither number is a link, so the earlier members are replaced by nothing.
  map_.MarkLinks(std::array{-1, 99999}, set);
  EXPECT_TRUE(set.Box().IsEmpty());
  EXPECT_FALSE(map_.FindNearestInCollection(Degrees(InTown(0, 0)), set));
}

TEST_F(Links, HighlightSetTellsTheDisplayWhenToDraw) {
  MarkedCollections set;
  // With no members there is nothing to show, so the display is not asked to draw.
  set.Show();
  EXPECT_FALSE(set.IsChanged());
  EXPECT_FALSE(set.BeginDraw());
  set.Add({&map_.Pages()[0], 1});
  EXPECT_EQ(set.Box(), DotBox::Spanning(InTown(300, 300), InTown(300, 300)));
  EXPECT_TRUE(set.BeginDraw());
  // BeginDraw uses up the change: a second call answers false until something changes again.
  EXPECT_FALSE(set.BeginDraw());
  set.Show();
  EXPECT_FALSE(set.IsChanged());
  set.Hide();
  EXPECT_TRUE(set.IsChanged());

  // One member is there already, so the last of these additions is refused with the message below.
  for (int i = 0; i < MarkedCollections::kMaxCount; ++i) set.Add(Link(0));
  EXPECT_EQ(set.GetCount(), MarkedCollections::kMaxCount);
  EXPECT_THAT(messages_.Take(), ElementsAre("MarkedCollections: Too much objects in collection!"));
}

TEST(LinkGrid, FindsRangesOfKeys) {
  // Each row takes four bytes with its key in the first, as in WriteGrid. The calls pass a range
  // of row indexes, then a range of keys: keys 4 to 8 match rows 1 and 2.
  const Bytes rows = ByteWriter().U32(3).U32(5).U32(5).U32(9).Take();
  EXPECT_EQ(FindGridRange(rows, {0, 3}, {4, 8}), (IndexRange{1, 2}));
  // Both ranges reach past what exists and are cut to the last row.
  EXPECT_EQ(FindGridRange(rows, {0, 99}, {5, 1 << 20}), (IndexRange{1, 3}));
  EXPECT_FALSE(FindGridRange(rows, {0, 3}, {6, 8}));
  // An empty range of rows finds nothing, whatever the keys.
  EXPECT_FALSE(FindGridRange(rows, {0, -1}, {0, 255}));
}

}  // namespace
}  // namespace wendomarix
