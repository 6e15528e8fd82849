/*
 * Runs a POI database against a small map and its POI file, from attaching through searching,
 * sorting and describing to icons, languages and saved marks. The fixture attaches a fresh
 * database before each test, so a test may search at once or first damage the file and attach
 * again. Results are numbered by the latest search, and later calls take those numbers. The last
 * test needs no files: it feeds the name decoder records that would loop.
 */
#include <gmock/gmock.h>

#include "hand_map.h"
#include "mapdb/poi/poi_database.h"
#include "mapdb/poi/poi_names.h"
#include "platform/gfx/surface.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;

// The file's classes all have the same points.
constexpr PoiQuery kWithGrid = {.category = 1, .sub_category = 1};
constexpr PoiQuery kWithoutGrid = {.category = 1, .sub_category = 0, .type = 1};

class Poi : public HandMapTest {
 protected:
  void SetUp() override {
    HandMapTest::SetUp();
    ASSERT_TRUE(pois_.Attach(poi_path_));
  }

  static std::vector<std::string> Names(const std::vector<PoiResult>& results) {
    std::vector<std::string> names;
    for (const PoiResult& result : results) names.push_back(ToUtf8(result.name));
    return names;
  }

  CPoiDatabase pois_;
};

TEST_F(Poi, NamesWhatIsWrongWithAFile) {
  const std::size_t last_class = files_.poi.size() - 4 - 52;
  // The first element is spelled out as a pair so that the list's type can be deduced; the others
  // convert to it.
  for (const auto& [offset, problem] : {std::pair<std::size_t, std::string>{144, " - broken structure!"},
                                        {files_.poi.size() - 4, " has broken structure!"},
                                        {136, " - bad version number!"},
                                        {124, " - unappropriate MAP file!"},
                                        {412, " - broken structure!"},
                                        {432, " - broken structure!"},
                                        {last_class + 12, " - broken structure!"}}) {
    // Each round starts from a copy of the intact bytes, so a single 32-bit value is wrong and the
    // message can be tied to its offset.
    Bytes damaged = files_.poi;
    Patch(damaged, [at = offset](ByteWriter& out) { out.At(at).U32(1 << 20); });
    ReplaceFile(poi_path_, damaged);
    EXPECT_FALSE(pois_.Attach(poi_path_));
    EXPECT_THAT(messages_.Take(), ElementsAre("PoiOpen Error: Poi file " + poi_path_.string() + problem));
  }
  // SetUp attached an intact file, so a count of 0 shows that a failed attach also drops what was
  // attached before.
  EXPECT_EQ(pois_.GetClassCount(), 0);
  EXPECT_FALSE(pois_.Attach(folder_ / "OTHER.POI"));
  WriteWholeFile(folder_ / "OTHER.POI", files_.poi);
  EXPECT_FALSE(pois_.Attach(folder_ / "OTHER.POI"));
  EXPECT_THAT(messages_.Take(), ElementsAre(EndsWith(" - MAP file not found!")));
  // Once the map is called other.map, OTHER.POI attaches: the two names are matched without regard
  // to case, and the trailing space in the path does no harm.
  RenameFile(map_path_, folder_ / "other.map", IfExists::kFail);
  EXPECT_TRUE(pois_.Attach((folder_ / "OTHER.POI").string() + " "));
}

TEST_F(Poi, SearchesAnOctagonWithOrWithoutAGrid) {
  // The query is taken by value because the body narrows it after the first search.
  for (PoiQuery query : {kWithGrid, kWithoutGrid}) {
    EXPECT_THAT(Names(pois_.Search(query, map_)),
                ElementsAre(" <*>", "zoo, MAIN ST", "Aquarium, MAIN ST", " <*>, 1 Side Lane",
                            " IDS_COMMONMSG15: N OAK ST, Extension", "Far Inn"));
    EXPECT_EQ(pois_.GetResultPoint(6), InTown(3000, 0));
    query.centre = InTown(0, 0);
    query.radius_dots = 100;
    EXPECT_THAT(Names(pois_.Search(query, map_)), ElementsAre("zoo, MAIN ST", "Aquarium, MAIN ST", EndsWith("sion")));
    // Numbers start at 1 and belong to the latest search. The narrower one found three results, so
    // number 4 no longer resolves.
    EXPECT_FALSE(pois_.GetResultPoint(4));
  }
  // Without a sub-category the search spans the three classes of category 1, each with the same
  // six points: 3 * 6 = 18.
  EXPECT_EQ(pois_.Search({.category = 1}, map_).size(), 18);
  EXPECT_EQ(pois_.Search({.category = 3}, map_).size(), 0);
}

TEST_F(Poi, SortsAndDescribesResults) {
  std::vector<PoiResult> results = pois_.Search(kWithGrid, map_);
  const auto numbered = [](auto... numbers) { return ElementsAre(FieldsAre(numbers, _)...); };
  CPoiDatabase::SortByName(results);
  // Numbers stay with their results through sorting. By name, the entries that begin with a space
  // come first (1, 4, 5), then Aquarium (3), Far Inn (6) and zoo (2).
  EXPECT_THAT(results, numbered(1, 4, 5, 3, 6, 2));
  pois_.SortByDistance(results, InTown(0, 0));
  EXPECT_THAT(results, numbered(5, 3, 2, 4, 1, 6));

  EXPECT_EQ(pois_.GetResultText(2), u"IDS_POILOCATION_14: 555-1234");
  EXPECT_EQ(pois_.GetResultText(4), u"");
  EXPECT_EQ(ToUtf8(pois_.GetPoiDescription(3, map_)),
            "IDS_COMMONMSG18:\r\nzoo\r\nIDS_MAPCURSORDLG_CAP3\r\nAquarium\r\n\r\n"
            "IDS_POILOCATION_19:\r\nGate 2, MAIN ST, SPRINGFIELD\r\n\r\nIDS_POILOCATION_14: 555-1234");
}

TEST_F(Poi, BuildsTheTreeInTheChosenLanguage) {
  const auto fallback = std::make_shared<const Surface>();
  const MapMessages host({.load_default_poi_icon = [&] { return fallback; }});
  EXPECT_FALSE(pois_.SetLanguage(u"DEU"));
  const PoiTree tree = pois_.FillCategoryTree();
  // Comparing shared pointers compares addresses, so a node must hold the very icon expected, not
  // an equal copy.
  const auto item = [](int index, int id, const Text& name, std::shared_ptr<const Surface> icon, auto... children) {
    return FieldsAre(index, id, name, icon, false, ElementsAre(children...));
  };
  const auto leisure = pois_.GetClassIcon(0);
  // The second category has no nodes below it and stands for class 3 itself, with the host's
  // fallback as its icon.
  EXPECT_THAT(tree, ElementsAre(item(0, 1, u"Leisure", leisure, item(0, 1, u"Parks", leisure),
                                     item(1, -1, u"Museums", pois_.GetClassIcon(1)), item(2, 0, u"", leisure)),
                                item(3, 2, u"Cibo", fallback)));
  EXPECT_TRUE(pois_.SetLanguage(u"FRA"));
  // "Museums" stays as it was, so a language need not cover every name.
  EXPECT_THAT(pois_.ListClasses().at(1), FieldsAre(1, 0, 1, u"Loisirs", u"Museums"));
}

TEST_F(Poi, IconsLoseTheirKeyColour) {
  // In these 16-bit pixels red has the top five bits, green the middle six and blue the low five.
  // Where the key colour stood, the icon holds 0.
  constexpr Pixel kWhitePixel = 0xFFFF, kRedPixel = 0xF800, kGreenPixel = 0x07E0;
  const auto small = pois_.GetClassIcon(0);
  const auto wide = pois_.GetClassIcon(1);
  // Detaching before the pixels are read shows that icons outlive the attached file.
  pois_.Detach();
  EXPECT_EQ(wide->GetSize(), (Size{16, 16}));
  EXPECT_THAT(small->Cut({0, 0, 2, 3}).Pixels(),
              ElementsAre(kWhitePixel, kRedPixel, 0, kWhitePixel, kWhitePixel, kWhitePixel));
  EXPECT_THAT(wide->Row(0).first(3), ElementsAre(0, kWhitePixel, kGreenPixel));
}

TEST_F(Poi, MarksSurviveAStaleFileAndChooseWhatTheMapShows) {
  // This writes nine bytes of value 1. They do not fit the four classes, so every mark loads as 0
  // instead of 1.
  WriteWholeFile(folder_ / "poi.ini", Bytes(9, 1));
  EXPECT_THAT(pois_.LoadPoiIni(), ElementsAre(0, 0, 0, 0));
  PoiTree tree = pois_.FillCategoryTree();
  // These nodes are class 1 and class 3, hence the marks 0, 1, 0, 1 below.
  tree[0].children[1].checked = tree[1].checked = true;
  pois_.SavePoiIni(tree);
  // Saving an empty tree must leave the stored marks alone.
  pois_.SavePoiIni({});
  const Bytes visible = pois_.LoadPoiIni();
  EXPECT_THAT(visible, ElementsAre(0, 1, 0, 1));
  // One marked class out of three is enough to show its category as checked.
  EXPECT_TRUE(pois_.FillCategoryTree()[0].checked);

  const std::vector<PoiHit> hits = pois_.GetPoisInBox(InTown(110, 0), 10, 99, visible);
  EXPECT_THAT(hits, ElementsAre(PoiHit{1, 2, InTown(100, 0)}, PoiHit{3, 2, InTown(100, 0)}));
  // A box of 0 does not limit the area, so the two marked classes offer twelve points and the cap
  // of 7 cuts them.
  EXPECT_EQ(pois_.GetPoisInBox({}, 0, 7, visible).size(), 7);
  EXPECT_THAT(pois_.GetPoiInfo(hits[1].class_index, hits[1].point_number, map_).value(),
              FieldsAre(Degrees(InTown(100, 0)), u"zoo IDS_MAPCURSORDLG_CAP3 Aquarium", u"", u"Gate 2", u"MAIN ST",
                        u"SPRINGFIELD", u"555-1234", u"Cibo", u""));
  EXPECT_FALSE(pois_.GetPoiInfo(1, 0, map_));
  EXPECT_FALSE(pois_.GetPoiInfo(1, 6, map_));
}

TEST(PoiNames, RecordsThatNeverEndAreNone) {
  const Bytes fragments = {0, 'x', 0};
  // All bits are zero, so the walk takes the same turn at each step and cannot leave a loop by
  // chance.
  const Bytes bits(100000);
  const auto decode = [&](int root_fragment) {
    return DecodePoiName({ByteWriter().U16(root_fragment).U32(0).View(), fragments}, bits);
  };
  EXPECT_FALSE(decode(0));  // The root is its own child.
  EXPECT_FALSE(decode(1));  // It is an empty text.
  EXPECT_FALSE(decode(2));  // It is a letter, again and again.
}

}  // namespace
}  // namespace wendomarix
