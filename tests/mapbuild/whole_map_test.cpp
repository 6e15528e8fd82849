/*
 * Builds whole maps, writes them to a temporary folder, opens them again and checks that the
 * source, the built network and the opened map agree. WholeMap holds all three for one source, and
 * ExpectSound runs the checks on them. The sources are a sample town, a small hand-made case and
 * extracts from a test data folder; tests that need this folder skip themselves without it.
 * Further tests compare routes found through the road hierarchy and the backbone with a plain
 * search, and an extract cut to a box with the whole one.
 */
#include <gmock/gmock.h>

#include <map>
#include <ranges>
#include <set>

#include "mapbuild/geometry/nearby_index.h"
#include "mapbuild/map_folder.h"
#include "mapbuild/opened_map.h"
#include "mapbuild/roads/route_levels.h"
#include "mapbuild/sample/sample_town.h"
#include "mapbuild/source/osm_reader.h"
#include "mapbuild/source/projected_source.h"
#include "platform/os/file.h"
#include "route/search/route_search.h"
#include "support/build_folders.h"
#include "support/scratch.h"

// The rules that the readers rely on and never check. A map that breaks them opens, and just lacks roads or streets.
namespace wendomarix::mapbuild {
namespace {

// Members are initialised in the order of their declaration, so source has to stay above built,
// which is made from it. The folder must be written before opened is emplaced, because that reads
// the files back.
class WholeMap {
 public:
  explicit WholeMap(SourceData source_data)
      : source(std::move(source_data)), built(BuildMap(source, {.title = "Whole", .with_backbone = true})) {
    WriteMapFolder(folder_.GetPath(), built.files);
    opened.emplace(folder_.GetPath());
  }

  // A failed ASSERT returns from its own helper alone, so one broken rule does not keep the later
  // checks from running.
  void ExpectSound() const {
    ExpectLinksAreFoundWhereTheyLie();
    ExpectLinksFollowTheSource();
    ExpectStreetsAreFoundThroughTheirCities();
    ExpectEveryHouseNumberWithinItsStreetsLimitsIsFound();
    ExpectMajorRoadsHaveNoDeadEnds();
  }

  SourceData source;
  BuiltMap built;
  std::optional<OpenedMap> opened;

 private:
  void ExpectLinksAreFoundWhereTheyLie() const {
    const MapList& map = opened->map;
    // Every search looks at all links of a cell, so a large map is sampled.
    const int stride = built.network.LinkCount() / 5000 + 1;
    for (int link = 0; link < built.network.LinkCount(); ++link) {
      const Polyline points = map.GetLinkPoints(link);
      // The built points have to go through WithShortSteps before they can be compared with those
      // of the opened map.
      ASSERT_EQ(points, WithShortSteps(built.network.links[link].points)) << link;
      ASSERT_LE(points.size(), map.Header().max_points);
      // The graph's lines carry the same numbers as the links and come first, so a link is present
      // exactly when its number is below the line count.
      ASSERT_EQ(map.IsLinkPresent(link), link < opened->graph.LineCount());
      // With 12,000 links the stride is 12000 / 5000 + 1 = 3, so every third link is searched for;
      // below 5,000 links it is 1 and none is skipped.
      if (link % stride != 0) continue;
      const NearLinkQuery far_end{map.DotToDeg(points.back()).point, 2, 1000};
      ASSERT_THAT(map.Links().FindNearLinks(far_end), testing::Contains(link));
    }
  }

  void ExpectLinksFollowTheSource() const {
    const Projection& plane = built.projection;
    // Gives a source node's place in dots without rounding it, counted from the lower limits of
    // the plane.
    const auto exact = [&](int node) {
      const GeoPoint at = source.nodes[node], origin = plane.Limits().min;
      return ExactDotPoint((at.longitude - origin.longitude) / plane.DegreesPerDotLongitude(),
                           (at.latitude - origin.latitude) / plane.DegreesPerDotLatitude());
    };
    std::vector<std::pair<ExactDotPoint, ExactDotPoint>> segments;
    NearbyIndex index(50);
    for (const SourceData::Way& way : source.ways) {
      // A way that ClassifyRoad rejects starts at its own size, so the loop adds nothing. For a
      // road, i starts at 1 because a segment joins node i - 1 to node i.
      for (size_t i = ClassifyRoad(way.tags) ? 1 : way.nodes.size(); i < way.nodes.size(); ++i) {
        const auto dot = [&](size_t n) { return plane.DegToDot(source.nodes[way.nodes[n]]).point; };
        // The index entry takes the number that the segment is about to get in the vector, so
        // these two calls must stay in this order.
        index.Add(static_cast<int>(segments.size()), DotBox::Spanning(dot(i - 1), dot(i)));
        segments.emplace_back(exact(way.nodes[i - 1]), exact(way.nodes[i]));
      }
    }
    std::set<int> ring_peaks;
    for (const Link& link : built.network.links) {
      // Start peaks are enough to know a ring by: where its links run head to tail, the end of
      // each is the start of the next.
      if (built.network.RoadOf(link).is_roundabout) ring_peaks.insert(link.start_peak);
    }
    for (const Link& link : built.network.links) {
      if (ring_peaks.contains(link.start_peak) || ring_peaks.contains(link.end_peak)) continue;
      for (const DotPoint dot : WithShortSteps(link.points)) {
        const auto distance = [&](int i) {
          return ProjectPointOnSegmentDbl(dot, segments[i].first, segments[i].second).distance;
        };
        // Two dots leave room for rounding to whole dots. The check goes from links to source
        // segments, so it catches a link that strays, not a road that got no link.
        ASSERT_LE(distance(index.Nearest(dot, distance).value()), 2) << dot.x << ',' << dot.y;
      }
    }
  }

  void ExpectStreetsAreFoundThroughTheirCities() const {
    const NameIndex names = opened->map.Names();
    std::set<std::pair<int, int>> found;
    for (int zip = 1; zip <= names.GetZipCount(); ++zip) {
      ASSERT_GT(names.GetZipStreetCount(zip), 0) << zip;
      ASSERT_TRUE(opened->map.Addresses().GetZipLocation(zip));
    }
    for (int city = 1; city <= names.GetCityCount(); ++city) {
      // Name 0 is empty, so for city 1 this also demands a name. The order is strict: two cities
      // may not have names that differ in case alone.
      ASSERT_TRUE(LessNoCase(names.GetCityName(city - 1), names.GetCityName(city)));
      ASSERT_GT(names.GetCityStreetCount(city), 0) << ToUtf8(names.GetCityName(city));
      ASSERT_TRUE(opened->map.Addresses().GetCityLocation(city));
      Text previous;
      for (const int street : names.GetAreaStreetList(AreaKind::kCity, city).entries) {
        // The exchange hands over the street before and stores the present one for the next round.
        // Equal names may follow each other; only a step backwards fails.
        ASSERT_FALSE(LessNoCase(names.GetStreetName(street), std::exchange(previous, names.GetStreetName(street))));
        for (const int link :
             opened->map.Addresses().GetStreetLinks({.city = city, .street = street}, LinkFilter::kAll)) {
          // Street links are numbered from 1, the network's links from 0.
          found.emplace(link - 1, street);
        }
      }
    }
    // A link is listed by its own street, and a road's number is no street of any city unless a road has it as its
    // name.
    std::set<std::string_view> street_names;
    for (const Road& road : built.network.roads) {
      if (!road.is_named_by_number) street_names.insert(road.name);
    }
    for (int link = 0; link < built.network.LinkCount(); ++link) {
      const Road& road = built.network.RoadOf(link);
      // The first id is the link's own street. Those after it are further names, through which the
      // link must not be found.
      const std::vector<int> streets = names.GetLinkNameIds(link);
      ASSERT_EQ(streets.empty(), road.name.empty());
      if (!streets.empty()) {
        ASSERT_EQ(found.contains({link, streets.front()}), street_names.contains(road.name)) << link;
      }
      for (const int street : streets | std::views::drop(1)) ASSERT_FALSE(found.contains({link, street})) << link;
    }
  }

  /// As the address screen offers them. Long streets are sampled.
  void ExpectEveryHouseNumberWithinItsStreetsLimitsIsFound() const {
    constexpr int kTriedNumbers = 40;
    const NameIndex names = opened->map.Names();
    const AddressIndex& addresses = opened->map.Addresses();
    for (int city = 1; city <= names.GetCityCount(); ++city) {
      for (const int street : names.GetAreaStreetList(AreaKind::kCity, city).entries) {
        const StreetQuery query{.city = city, .street = street};
        const auto [lowest, highest] = addresses.GetHouseNumberLimits(query);
        // Limits of 1 to 401 give a step of 400 / 40 = 10. Limits of 1 to 30 would give 0, and the
        // loop would never end, hence the minimum of 1.
        const int step = std::max(1, (highest - lowest) / kTriedNumbers);
        // A street without house numbers has the limits 0 and 0. The test on lowest skips it, as
        // there is no house 0 to find.
        for (int number = lowest; lowest > 0 && number <= highest; number += step) {
          ASSERT_TRUE(addresses.GetHouseLocation(query, number))
              << number << " of " << ToUtf8(names.GetStreetName(street)) << ", " << ToUtf8(names.GetCityName(city));
        }
      }
    }
  }

  /// Wherever a major link leads, major links lead back, and top links likewise.
  void ExpectMajorRoadsHaveNoDeadEnds() const {
    for (const int last_level : {kLastTopLevel, kLastMajorLevel}) ExpectNoDeadEnds(last_level);
  }

  // Collects the peaks that can be reached from the first link's start and those that can reach
  // it, and demands that the sets are equal. With arcs 1 to 2, 2 to 3 and 3 to 2, they are {1, 2,
  // 3} and {1} from peak 1, so a road that leads away for good is caught. The network needs at
  // least one link, and peaks that neither search reaches are not judged.
  void ExpectNoDeadEnds(int last_level) const {
    const Departures forwards(built.network.DrivableArcs(last_level), built.network.peak_count);
    const auto reached_by = [this](const Departures& departures) {
      std::set<int> reached = {built.network.links.front().start_peak};
      for (std::vector<int> pending(reached.begin(), reached.end()); !pending.empty();) {
        const int peak = pending.back();
        pending.pop_back();
        for (const Arc& arc : departures[peak]) {
          // The insertion tells whether the peak is new, so each is expanded once and circular
          // roads cannot keep the search going.
          if (reached.insert(arc.to_peak).second) pending.push_back(arc.to_peak);
        }
      }
      return reached;
    };
    EXPECT_TRUE(reached_by(forwards) == reached_by(forwards.Mirrored())) << "levels 0 to " << last_level;
  }

  TempFolder folder_;
};

TEST(WholeMaps, TheSampleTownIsSoundAndHasAllThatItShouldShow) {
  const Bytes sketch = ReadWholeFile(SourceFolder() / "assets/sample_town/millbrook.txt").value();
  WholeMap town(ExpandSampleTown(ByteView(sketch).Chars()));
  town.ExpectSound();
  EXPECT_EQ(town.built.counts.roundabouts, 5);
  EXPECT_EQ(town.built.counts.cities, 2);
  EXPECT_EQ(town.built.counts.left_out_houses, 0);
  for (const Link& link : town.built.network.links) {
    // Only the motorway beyond its outer exits leads nowhere, and the ramps that serve those ends.
    const Road& road = town.built.network.RoadOf(link);
    EXPECT_TRUE(link.is_routable || !road.is_drivable || road.level == 0) << road.name;
  }

  OpenedMap& opened = *town.opened;
  const auto house = [&](TextView city, TextView street, int number) {
    // A house that is not found makes value() throw, which fails the test before any routing. The
    // 0 leaves the zip open.
    return opened.map.Addresses().GetHouseLocation({opened.City(city), 0, opened.Street(street)}, number).value().point;
  };
  EXPECT_TRUE(opened.RouteBetween(house(u"Millbrook", u"Orchard Lane", 12), house(u"Oakhurst", u"The Green", 7)).route);
}

TEST(WholeMaps, LinksThatTheGridCannotHoldAreStillFound) {
  // More links than a run can count reach east out of one cell, and one reaches across its corner.
  const Projection plane = ProjectionAround(std::vector<GeoPoint>{{10, 50}});
  SourceData source;
  const auto node = [&](int x, int y) { return source.AddNode(plane.DotToDegInf(DotPoint{x, y}).point); };
  const int hub = node(2000, 2000);
  source.ways.push_back({{hub, node(2100, 2100)}, kPrimary});
  // These are 300 paths, one for each y from 2050 to 2349 and 190 dots long. Each has two nodes of
  // its own, so they join neither each other nor the diagonal road from the hub.
  for (int y = 2050; y < 2350; ++y) source.ways.push_back({{node(2010, y), node(2200, y)}, kFootpath});
  WholeMap(std::move(source)).ExpectSound();
}

class RealExtract : public testing::TestWithParam<std::string> {};

TEST_P(RealExtract, IsSound) {
  if (!TestDataFolder()) GTEST_SKIP() << "WENDOMARIX_TEST_DATA is not set";
  WholeMap(ReadOsmFile(*TestDataFolder() / "osm" / (GetParam() + ".osm.pbf"))).ExpectSound();
}

// Forced on, the road hierarchy keeps nearly every route the best, and neither it nor the backbone ever calls a road
// that exists impossible.
TEST_P(RealExtract, KeepsRoutesNearTheBest) {
  if (!TestDataFolder()) GTEST_SKIP() << "WENDOMARIX_TEST_DATA is not set";
  WholeMap whole(ReadOsmFile(*TestDataFolder() / "osm" / (GetParam() + ".osm.pbf")));
  std::vector<MapFile> files = whole.built.files;
  // The second map differs only in the two backbone files, which lose their content, so its routes
  // have to come from the hierarchy.
  for (MapFile& file : files) {
    if (file.name == backbone_format::kGraphFileName || file.name == backbone_format::kTableFileName)
      file.content.reset();
  }
  const TempFolder folder;
  WriteMapFolder(folder.GetPath(), files);
  OpenedMap plain(folder.GetPath());
  plain.graph.SetHierarchy(CRoadGraph::Hierarchy::kAlways);
  CRoadGraph& with_backbone = whole.opened->graph;
  // Without this check, a map built without a backbone would go through the comparison below and
  // prove nothing about it.
  ASSERT_NE(with_backbone.GetBackbone(), nullptr);

  constexpr int kTrips = 200;
  constexpr double kNearTheBest = 1.03;
  for (const RouteCost cost : {RouteCost::kQuickest, RouteCost::kShortest}) {
    const auto cost_of = [cost](const Route& route) {
      return cost == RouteCost::kShortest ? route.summary.total_length : route.summary.total_time;
    };
    int near = 0, exact = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
      // Lines spread over the whole graph, the same at every run.
      const auto middle = [&](int line) { return RoutePosition{line, GetRouteLineDirection(plain.graph, line), 50}; };
      const RoutePosition start = middle(trip * 7919 % plain.graph.LineCount());
      const RoutePosition end = middle((trip * 104729 + 1) % plain.graph.LineCount());
      const RouteResult best = AlgFind(plain.graph, {.start = start, .end = end, .cost = cost});
      const RouteResult levels = plain.graph.FindRoute(start, end, cost, &plain.map);
      const RouteResult backbone = with_backbone.FindRoute(start, end, cost, &whole.opened->map);
      // Equality works both ways: a route where the plain search finds none is a failure too.
      ASSERT_EQ(levels.route != nullptr, best.route != nullptr) << trip;
      ASSERT_EQ(backbone.route != nullptr, best.route != nullptr) << trip;
      if (!best.route) continue;
      ++exact;
      // Only the hierarchy's route is measured against the best; the backbone's route merely has
      // to exist.
      near += cost_of(*levels.route) <= cost_of(*best.route) * kNearTheBest;
    }
    // At least 181 of the 200 trips need a route. Otherwise a graph in pieces could leave exact at
    // 0, and the next line would hold as 0 >= 0.
    EXPECT_GT(exact, kTrips * 9 / 10);
    EXPECT_GE(near, exact * 95 / 100) << static_cast<int>(cost);
  }
}

/// The extract as one that ends at the box would be: the nodes outside are gone, and ways and boundaries break there.
SourceData CutToBox(const SourceData& whole, const GeoBox& box) {
  SourceData cut;
  // Maps each old node number to its new one, or to -1 for a node outside the box.
  std::vector<int> kept(whole.nodes.size(), -1);
  for (size_t node = 0; node < whole.nodes.size(); ++node) {
    if (box.Contains(whole.nodes[node])) kept[node] = cut.AddNode(whole.nodes[node]);
  }
  for (const SourceData::TaggedNode& node : whole.tagged_nodes) {
    if (kept[node.node] >= 0) cut.tagged_nodes.push_back({kept[node.node], node.tags});
  }
  std::vector<std::vector<int>> pieces(whole.ways.size());
  for (size_t way = 0; way < whole.ways.size(); ++way) {
    std::vector<int> piece;
    // Closes a run of kept nodes and notes the index of the way it becomes; a run of one node
    // makes no way. If a way's nodes lie in, in, out, in, in, in, out, in, it yields ways of 2 and
    // 3 nodes, and the last node is dropped.
    const auto end_piece = [&] {
      if (piece.size() >= 2) {
        pieces[way].push_back(static_cast<int>(cut.ways.size()));
        cut.ways.push_back({piece, whole.ways[way].tags});
      }
      piece.clear();
    };
    for (const int node : whole.ways[way].nodes) {
      if (kept[node] >= 0) {
        piece.push_back(kept[node]);
      } else {
        end_piece();
      }
    }
    // A way that ends inside the box has no outside node to close its last run.
    end_piece();
    cut.cut_ways += pieces[way].size() > 1 || pieces[way].empty();
  }
  for (const SourceData::Multipolygon& area : whole.multipolygons) {
    // This kept hides the node table of the same name. The pieces keep the role of the way they
    // come from, and an area without any outer piece is dropped.
    SourceData::Multipolygon kept{.outer_ways = {}, .inner_ways = {}, .tags = area.tags};
    for (const int way : area.outer_ways) std::ranges::copy(pieces[way], std::back_inserter(kept.outer_ways));
    for (const int way : area.inner_ways) std::ranges::copy(pieces[way], std::back_inserter(kept.inner_ways));
    if (!kept.outer_ways.empty()) cut.multipolygons.push_back(std::move(kept));
  }
  return cut;
}

/// The names of the cities of each street.
std::map<Text, std::set<std::string_view>> CitiesOfStreets(const NameIndex& names) {
  std::map<Text, std::set<std::string_view>> cities;
  for (const int street : names.GetStreetList().entries) {
    for (const NamedArea& city : names.GetStreetAreas(AreaKind::kCity, street).entries) {
      // The key is the name, because street numbers of two maps cannot be compared, so streets of
      // one name merge. City names are held as views, so the opened map must outlive the result.
      cities[names.GetStreetName(street)].insert(city.name);
    }
  }
  return cities;
}

TEST(RealExtracts, OneThatCutsItsBoundariesGivesTheirStreetsTheSameCities) {
  if (!TestDataFolder()) GTEST_SKIP() << "WENDOMARIX_TEST_DATA is not set";
  const SourceData source = ReadOsmFile(*TestDataFolder() / "osm" / "liechtenstein.osm.pbf");
  // Across Vaduz, Schaan, Triesen and Triesenberg, whose boundaries it cuts.
  const WholeMap cut(CutToBox(source, {{9.50, 47.12}, {9.56, 47.17}}));
  cut.ExpectSound();
  // Makes sure that the box did break ways; otherwise the comparison would say nothing about cuts.
  EXPECT_GT(cut.built.counts.cut_ways, 0);
  const WholeMap whole(source);
  const auto whole_cities = CitiesOfStreets(whole.opened->map.Names());
  int same = 0, streets = 0;
  for (const auto& [street, cities] : CitiesOfStreets(cut.opened->map.Names())) {
    if (!whole_cities.contains(street)) continue;
    ++streets;
    // The cut may leave a street fewer cities, but no other.
    same += std::ranges::includes(whole_cities.at(street), cities);
  }
  EXPECT_GT(streets, 300);
  // With 301 streets, the fewest that the line above lets through, 301 * 97 / 100 = 291 have to
  // agree.
  EXPECT_GE(same, streets * 97 / 100) << same << " of " << streets;
}

// Each name is the stem of a file in the osm folder, and both RealExtract tests run for each. The
// tests are told apart by position, since a hyphen, as in porto-alegre, is not allowed in a test
// name.
INSTANTIATE_TEST_SUITE_P(All, RealExtract,
                         testing::Values("andorra", "liechtenstein", "monaco", "porto", "porto-alegre",
                                         "reisterstown"));

}  // namespace
}  // namespace wendomarix::mapbuild
