#include <gmock/gmock.h>

#include "mapbuild/opened_map.h"
#include "mapdb/poi/poi_database.h"
#include "platform/os/file.h"

namespace wendomarix {
namespace {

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
  EXPECT_THAT(found, testing::ElementsAre("Fuel|Müller||Oak Road|555-0100", "Parking|Parking||Oak Road|",
                                          "Cafe|Kettle|7 Oak Road||", "Hospital|St Anne's||Oak Road|"));
  EXPECT_EQ(ReadWholeFile(drawn.Folder() / "POI.INI").value().size(), all.size());
}

}  // namespace
}  // namespace wendomarix
