/*
 * Checks the icons on the map, those of the POI database and those of favourites, by tapping the
 * painted canvas or querying a layer set. The favourites' tests write record files and icons into
 * a temporary folder, then the list that names them. The canvas or Synced loads them from there.
 */
#include <filesystem>

#include "canvas_fixture.h"
#include "foundation/drawing/dib_bitmap.h"
#include "platform/os/file.h"
#include "records/name_files.h"
#include "records/record_files.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kGreen = Color::FromRgb(0x00FF00);

class Icons : public CanvasTest {
 protected:
  // f and g stand one character, 60 metres, apart, so their icons compete for room when seen from
  // afar.
  void SetUp() override {
    Load(R"(
        fg         x
        A----B-----C
        )",
         {{"ABC", kPrimary}}, {{'f', Amenity("fuel", "Star")}, {'g', Amenity("fuel", "Moon")}},
         {.metres_per_character = 60});
    ASSERT_TRUE(pois_.Attach(map_->PoiPath()));
    canvas_.AttachPoiDatabase(&pois_);
  }

  void WriteIcon(TextView category, Color color) const {
    CDibBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromHBitmap(Surface({16, 16}, color)));
    ASSERT_TRUE(bitmap.SaveBmp(CategoryIconPath(folder_.GetPath(), category)));
  }

  // Records go in the order of the positions, so a record's number is its index in that list.
  void WriteCategory(TextView category, const std::vector<GeoPoint>& positions) const {
    WriteIcon(category, kRed);
    for (const GeoPoint position : positions) AppendAddressRecord({.point = {true, position}}, DatPath(category));
  }

  Path DatPath(TextView category) const { return RecordFilePath(folder_.GetPath(), category); }
  void List(const std::vector<Text>& names) const { WriteNameFile(folder_ / "FAVORITES.ini", names); }
  MapHit::Kind KindAt(Point point) const { return canvas_.HitTest(point, HitTargets::kIconsAndMap).value().kind; }

  std::vector<PoiHit> Synced() {
    layers_.Sync(folder_.GetPath(), kFavoritesIniName, canvas_);
    return layers_.QueryWindow(map_->DotAt('B'), 5000, 100);
  }

  const TempFolder folder_;
  CFavoriteLayerSet layers_;
};

TEST_F(Icons, ShowUpToTheirZoomLimitWithoutCoveringEachOther) {
  LookAt('A', 84);
  const auto name_at = [&](Point point) {
    const MapHit hit = canvas_.HitTest(point, HitTargets::kIconsAndMap).value();
    return hit.kind == MapHit::Kind::kPoi ? pois_.GetPoiInfo(hit.id, hit.number, canvas_).value().names : u"";
  };
  // The icon answers eight pixels from its point, and the ninth falls on the map.
  EXPECT_EQ(name_at(ScreenOf('f') + Point{8, 8}), u"Star");
  EXPECT_EQ(name_at(ScreenOf('f') + Point{9, 8}), u"");
  EXPECT_EQ(name_at(ScreenOf('g')), u"Moon");
  EXPECT_EQ(canvas_.HitTest(ScreenOf('g'), HitTargets::kMapOnly).value().kind, MapHit::Kind::kMapPoint);

  // 672 is the last zoom that shows these icons. Taps left of f and right of g name the same
  // place, so one icon stands for the pair.
  LookAt('A', 672);
  EXPECT_NE(name_at(ScreenOf('f')), u"");
  EXPECT_EQ(name_at(ScreenOf('f') - Point{4, 0}), name_at(ScreenOf('g') + Point{4, 0})) << "only one has room";
  LookAt('A', 673);
  EXPECT_EQ(KindAt(ScreenOf('f')), MapHit::Kind::kMapPoint);
}

TEST_F(Icons, AFavouriteIsHitWithItsFileAndRecordButNeedsAPoiDatabase) {
  // The first place is off the map, yet the hit below bears number 1, which counts records in the
  // file and not places shown. The blanks around the listed name do not matter.
  WriteCategory(u"Friends", {{0, 0}, map_->At('x')});
  List({u"Current", u" Friends "});
  canvas_.LoadFavoriteLayers(folder_.GetPath(), kFavoritesIniName);
  LookAt('C', 84);
  EXPECT_TRUE(ShowsNear(ScreenOf('x'), kRed, 0));
  const MapHit hit = canvas_.HitTest(ScreenOf('x') + Point{5, 5}, HitTargets::kIconsAndMap).value();
  EXPECT_EQ(hit.kind, MapHit::Kind::kFavorite);
  EXPECT_EQ(hit.number, 1);
  EXPECT_EQ(hit.favorites_file, DatPath(u"Friends"));
  EXPECT_EQ(ScreenOf(hit.position), ScreenOf('x'));

  // The favourite vanishes with the POI database, though its files are untouched.
  canvas_.AttachPoiDatabase(nullptr);
  LookAt('C', 168);
  EXPECT_FALSE(ShowsNear(ScreenOf('x'), kRed));
}

TEST_F(Icons, OnlySoundListedCategoriesWithAPlaceOnTheMapGetALayer) {
  for (const TextView name : {u"Current", u"Cut", u"No icon", u"Good"})
    WriteCategory(name, {map_->At('A'), map_->At('C')});
  WriteCategory(u"Abroad", {{0, 0}});
  // One category is spoilt in its records and the next in its icon, after both were written whole.
  File::Open(DatPath(u"Cut"), OpenMode::kReadWrite)->Truncate(100);
  std::filesystem::remove(CategoryIconPath(folder_.GetPath(), u"No icon"));
  // Good gives the only layer. Current is sound but comes first, and the first name on a list gets
  // no layer; GOOD repeats Good in other case, and `./Current` is refused though it leads to an
  // existing file.
  List({u"Current", u"Cut", u"No icon", u"Abroad", u"Missing", u"./Current", u"", u"Good", u"GOOD"});

  EXPECT_THAT(Synced(), ElementsAre(PoiHit{kFirstFavoriteClass, 0, map_->DotAt('A')},
                                    PoiHit{kFirstFavoriteClass, 1, map_->DotAt('C')}));
  // The last argument caps the hits. The narrower window leaves only A, five characters from B
  // where C is six.
  EXPECT_THAT(layers_.QueryWindow(map_->DotAt('B'), 5000, 1), SizeIs(1));
  EXPECT_THAT(layers_.QueryWindow(map_->DotAt('B'), 300, 9), ElementsAre(Field(&PoiHit::point_number, 0)));

  List({});
  EXPECT_THAT(Synced(), IsEmpty());
}

TEST_F(Icons, LayersFollowChangesOfTheirFiles) {
  // Sets the time just past the old one, so that a rewrite within the same clock tick still counts
  // as a change.
  const auto touch = [](const Path& path, std::filesystem::file_time_type before) {
    std::filesystem::last_write_time(path, before + std::chrono::microseconds(1));
  };
  WriteCategory(u"Friends", {map_->At('A')});
  // Friends is listed twice because the first name is passed over; listed once, at the end, it
  // gives no layer.
  List({u"Friends", u"Friends"});
  ASSERT_THAT(Synced(), SizeIs(1));

  const Path icon_path = CategoryIconPath(folder_.GetPath(), u"Friends");
  const auto icon_time = std::filesystem::last_write_time(icon_path);
  const auto records_time = std::filesystem::last_write_time(DatPath(u"Friends"));
  WriteIcon(u"Friends", kGreen);
  touch(icon_path, icon_time);
  ASSERT_THAT(Synced(), SizeIs(1));
  EXPECT_EQ(layers_.GetIcon(0)->GetPixel({3, 3}), kGreen);

  SaveAddressRecords({{{.point = {true, map_->At('C')}}}}, DatPath(u"Friends"));
  touch(DatPath(u"Friends"), records_time);
  EXPECT_THAT(Synced(), ElementsAre(Field(&PoiHit::position, map_->DotAt('C'))));

  List({u"Friends"});
  EXPECT_THAT(Synced(), IsEmpty());
}

}  // namespace
}  // namespace wendomarix
