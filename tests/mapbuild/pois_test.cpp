/*
 * Builds maps with points of interest, attaches the database that was written for them and
 * compares the texts that come back. The first test covers kinds, names, positions and details;
 * the second covers the order of street and house number. `GetPoiInfo` needs the opened map
 * besides the database, so both are opened from the same `TestMap`.
 */
#include <gmock/gmock.h>

#include "mapbuild/opened_map.h"
#include "mapdb/poi/poi_database.h"
#include "platform/os/file.h"

namespace wendomarix {
namespace {

// The private car park q must be missing although it lies nearer to the centre z than the fuel
// station f, which is found. The hospital is drawn as an area and still comes back as one hit.
TEST(BuiltPois, ComeBackWithTheirTextsAndPositions) {
  const TestMap drawn(R"(
        f              w--x   p
        A--------------z--y---B
                              c q)",
                      {{"AzyB", Named(kResidential, "Oak Road")}, {"wxyzw", Amenity("hospital", "St Anne's")}},
                      {{'f', Amenity("fuel", "Müller").With("phone", "555-0100")},
                       {'p', {{"amenity", "parking"}}},
                       {'q', {{"amenity", "parking"}, {"access", "private"}}},
                       {'c', House(7, "Oak Road").With("amenity", "cafe").With("name", "Kettle")}},
                      {.metres_per_character = 200});
  const OpenedMap opened(drawn.Folder());
  CPoiDatabase database;
  ASSERT_TRUE(database.Attach(drawn.PoiPath()));
  // One flag for each class, all set, so that no class is left out of the search.
  const std::vector<std::uint8_t> all(database.GetClassCount(), 1);
  std::vector<std::string> found;
  for (const PoiHit& hit : database.GetPoisInBox(drawn.DotAt('z'), 4000, 100, all)) {
    const PoiInfo info = database.GetPoiInfo(hit.class_index, hit.point_number, opened.map).value();
    found.push_back(
        ToUtf8(info.kind + u'|' + info.names + u'|' + info.address + u'|' + info.street + u'|' + info.detail));
    if (info.kind == u"Fuel") {
      EXPECT_EQ(hit.position, drawn.DotAt('f'));
    }
  }
  // A place without a name takes its kind as its name. Only the cafe has an address of its own,
  // and its street field is empty; the others give the street they lie on instead.
  EXPECT_THAT(found, testing::ElementsAre("Fuel|Müller||Oak Road|555-0100", "Parking|Parking||Oak Road|",
                                          "Cafe|Kettle|Oak Road 7||", "Hospital|St Anne's||Oak Road|"));
  // The file holds one byte for each class.
  EXPECT_EQ(ReadWholeFile(drawn.Folder() / "POI.INI").value().size(), all.size());
}

/// The address of the one point of interest of a map, the cafe at `c`.
std::string CafeAddress(const Tags& cafe, const std::vector<TestWay>& areas, const TestMapOptions& options) {
  std::vector<TestWay> ways = areas;
  ways.push_back({"AB", Named(kResidential, "Oak Road")});
  const TestMap drawn(R"(
      w         x
        A----B
          c
      z         y)",
                      ways, {{'c', cafe}}, options);
  const OpenedMap opened(drawn.Folder());
  CPoiDatabase database;
  EXPECT_TRUE(database.Attach(drawn.PoiPath()));
  const std::vector<std::uint8_t> all(database.GetClassCount(), 1);
  const std::vector<PoiHit> hits = database.GetPoisInBox(drawn.DotAt('c'), 1000, 10, all);
  if (hits.size() != 1) return "";
  return ToUtf8(database.GetPoiInfo(hits.front().class_index, hits.front().point_number, opened.map).value().address);
}

// The cases show which source wins. A fixed order in the options beats the cafe's own country, as
// in the last case; the cafe's country beats that of an area around it, as with "de" inside
// Britain; and an area beats the position on the globe, as with Germany drawn in America. With
// nothing to go by, the street comes first.
TEST(BuiltPois, WriteTheHouseNumberWhereTheirCountryWritesIt) {
  const Tags cafe = House(7, "Oak Road").With("amenity", "cafe");
  const Tags britain = {{"boundary", "administrative"}, {"admin_level", "2"}, {"ISO3166-1:alpha2", "GB"}};
  const Tags germany = britain.With("ISO3166-1:alpha2", "DE");
  const TestMapOptions in_america = {.top_left = {-76.8, 39.4}};
  const TestMapOptions street_first = {.top_left = {-76.8, 39.4},
                                       .address_order = mapbuild::AddressOrder::kStreetFirst};
  const struct {
    Tags cafe;
    std::vector<TestWay> areas;
    TestMapOptions options;
    std::string address;
  } cases[] = {
      {cafe, {}, {}, "Oak Road 7"},
      {cafe.With("addr:country", "FR"), {}, {}, "7 Oak Road"},
      {cafe, {{"wxyzw", britain}}, {}, "7 Oak Road"},
      {cafe.With("addr:country", "de"), {{"wxyzw", britain}}, {}, "Oak Road 7"},
      {cafe, {{"wxyzw", germany}}, in_america, "Oak Road 7"},
      {cafe, {}, in_america, "7 Oak Road"},
      {cafe, {{"wxyzw", {{"landuse", "residential"}, {"addr:country", "IE"}}}}, {}, "7 Oak Road"},
      {cafe, {}, street_first, "Oak Road 7"},
      {cafe.With("addr:country", "DE"), {}, {.address_order = mapbuild::AddressOrder::kNumberFirst}, "7 Oak Road"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(CafeAddress(cases[i].cafe, cases[i].areas, cases[i].options), cases[i].address) << i;
  }
}

}  // namespace
}  // namespace wendomarix
