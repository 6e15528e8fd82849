/*
 * Tests the two ways the map is seen in perspective: a flat raster redrawn as a tilted picture,
 * and a road view that projects roads as bands in front of a camera. The first tests check the
 * geometry alone, down to exact pixels. The others share a fixture that builds a small map with
 * two fuel stations and a favourite, draws a frame and then samples colours or taps the screen.
 * Positions travel from a map letter to a screen point and, through a hit test, back to the map,
 * so a frame has to be drawn before a sample or a tap.
 */
#include "canvas_fixture.h"
#include "display/overlay/resource_bitmaps.h"
#include "display/road/band.h"
#include "foundation/drawing/dib_bitmap.h"
#include "records/name_files.h"
#include "records/record_files.h"
#include "support/test_planner.h"

namespace wendomarix {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color kRed = Color::FromRgb(0xFF0000);
constexpr Color kGreen = Color::FromRgb(0x00FF00);
constexpr Color kRouteBlue = Color::FromRgb(0x0000FF);
constexpr Color kRoadGrey = Color::FromRgb(0x605A60);
constexpr Color kRingGreen = Color::FromRgb(0x40A000);
constexpr Color kArrowRed = Color::FromRgb(0xE83828);
constexpr Color kFrameBlue = Color::FromRgb(0x0000C0);

TEST(TiltedPicture, FillsItsRectangleAndMapsEveryPointBack) {
  CRasterCanvas source;
  CRasterCanvas target;
  source.Allocate({480, 480}, kGreen);
  target.Allocate({260, 300}, kRed);
  // The rectangle covers columns 4 to 243 and rows 6 to 279 of a 260 by 300 target, which leaves
  // red on all four sides to reveal a write outside it.
  const Rect rect = Rect::At(4, 6, 240, 274);
  CEnhanced3DView view;
  // Without a successful Render there is no mapping yet, so the answer is empty rather than a
  // wrong point.
  EXPECT_FALSE(view.MapPoint({240, 240}));
  EXPECT_FALSE(view.Render(source, target, Rect::At(251, 0, 240, 274))) << "nine columns are left";
  ASSERT_TRUE(view.Render(source, target, rect));

  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 260; ++x) {
      // The frame takes three pixels inside the rectangle, not around it. Pixels beyond the
      // rectangle must keep the red they had before.
      const bool in_picture = rect.Inset(3, 3).Contains(Point{x, y});
      const Color expected = in_picture ? kGreen : rect.Contains(Point{x, y}) ? kFrameBlue : kRed;
      ASSERT_EQ(target.GetSurface().Row(y)[x], expected.ToPixel()) << x << ", " << y;
      if (!in_picture) continue;
      // Both mappings count from the corner of the rectangle, so that is taken off first. Rounding
      // on the way to the raster and back may shift a point by up to two pixels, and then only to
      // the right or down.
      const Point point = Point{x, y} - rect.TopLeft();
      const Point error = view.MapPoint(view.ScreenToRaster(point).value()).value_or(point) - point;
      ASSERT_TRUE(error.x >= 0 && error.x <= 2 && error.y >= 0 && error.y <= 2) << x << ", " << y;
    }
  }
  // The raster is 480 wide with its middle at 240. The far row shows 2 * 116 + 1 = 233 of its
  // columns and the near row 2 * 80 + 1 = 161, both across the same picture width, which makes far
  // things smaller. Rows 10 and 469 are equally far from the raster's ends.
  EXPECT_EQ(view.ScreenToRaster({3, 3}), (Point{240 - 116, 10})) << "233 pixels of the far row";
  EXPECT_TRUE(view.MapPoint({240 - 80, 469})) << "161 of the near row";
  EXPECT_FALSE(view.MapPoint({240 - 81, 469}));
  EXPECT_FALSE(view.ScreenToRaster({0, 100}));
}

TEST(RoadBands, TheCameraSpansTheRasterAndCutsRoadsToIt) {
  const RoadCamera camera({50'000, 50'000}, 0, 1000, {240, 274});
  EXPECT_EQ(camera.CentrePixel(), (Point{126, 240}));
  EXPECT_EQ(camera.Near(), -36);
  // The product comes before the division: 9000 / 96 is cut to 93, so the point lands in column
  // 219. The next check puts the farthest distance, 1000, on the top row.
  EXPECT_EQ(camera.Project({100, 0}).x, 126 + 100 * 90 / 96);
  EXPECT_EQ(camera.Project({0, 1000}).y, 0);

  Band band(camera, 5);
  // Clipped points may lie a little outside the 240 by 274 raster, but no farther than this
  // margin.
  const auto near_raster = testing::Truly([](Point point) { return Rect{-12, -12, 264, 292}.Contains(point); });
  // Seen from the camera the segment runs from 30,000 left and 3000 behind to 30,000 right and
  // 3400 ahead. Halfway it passes 200 ahead, so its middle is visible although both ends are far
  // outside. Its end is cut off, so no next segment can be joined to it.
  band.ProjectFirstSegment({20'000, 47'000}, {80'000, 53'400});
  EXPECT_THAT(band.Points(), SizeIs(6)) << "sixty kilometres, through both sides";
  EXPECT_THAT(std::vector(band.Points().begin(), band.Points().end()), Each(near_raster));
  EXPECT_FALSE(band.CanGoOn());
  // Four segments that give no band: one starts 1001 ahead, just past the far limit of 1000; one
  // ends 50 behind, short of the near limit of -36; one lies 1000 to the side; and one has no
  // length.
  for (const auto& [from, to] : {std::pair<ViewPoint, ViewPoint>{{50'000, 51'001}, {50'100, 52'000}},
                                 {{50'000, 49'900}, {50'100, 49'950}},
                                 {{49'000, 50'000}, {49'000, 50'100}},
                                 {{50'000, 50'100}, {50'000, 50'100}}}) {
    band.ProjectFirstSegment(from, to);
    EXPECT_THAT(band.Points(), IsEmpty());
  }

  band.ProjectFirstSegment({50'000, 50'000}, {50'000, 50'002});
  // The first segment gives six points and each of the 399 joined to it adds two. The last one
  // runs from 798 to 800 ahead, so the newest joint is at 798, and its right side, 5 from the
  // middle line, stands at the front of the list.
  for (int y = 50'002; y < 50'800; y += 2) band.ProjectNextSegment({50'000, y}, {50'000, y + 2});
  ASSERT_THAT(band.Points(), SizeIs(6 + 2 * 399));
  EXPECT_EQ(band.Points().front(), camera.Project({5, 798})) << "the last joint, on the right";
}

// The canvas belongs to the base class and is built first, so the reference to its road view can
// be bound when the fixture is made.
class Perspective : public CanvasTest {
 protected:
  void SetUp() override {
    Load(R"(
             D
             |
             d
         E---C
             |g
            x|
             B f
             |
             A
        )",
         {{"ABCdD", kPrimary}, {"EC", kResidential}}, {{'f', Amenity("fuel", "Star")}, {'g', Amenity("fuel", "Moon")}},
         {.metres_per_character = 40});
    canvas_.RoadView().Resize(screen_.GetSize());
    raster_.Allocate(screen_.GetSize(), kBlack);
    ASSERT_TRUE(pois_.Attach(map_->PoiPath()));
    canvas_.AttachPoiDatabase(&pois_);

    // The icon is plain green so that a green pixel gives away the favourite. Icon, address record
    // and name file have to be on disk before the layers are loaded from the folder.
    CDibBitmap icon;
    ASSERT_TRUE(icon.CreateFromHBitmap(Surface({16, 16}, kGreen)));
    ASSERT_TRUE(icon.SaveBmp(CategoryIconPath(folder_.GetPath(), u"Friends")));
    AppendAddressRecord({.point = {true, map_->At('x')}}, RecordFilePath(folder_.GetPath(), u"Friends"));
    WriteNameFile(folder_ / "FAVORITES.ini", std::vector<Text>{u"Friends", u"Friends"});
    canvas_.LoadFavoriteLayers(folder_.GetPath(), kFavoritesIniName);
    view_.vehicle_mode = VehicleType::kCar;
    view_.vehicle = map_->At('A');
  }

  // Draws the map, paints it into the raster and copies that to the screen, where the colour
  // checks look. The result is what DrawMap reported, so false means that nothing had to be
  // redrawn.
  bool TiltedFrame(Tilt tilt = Tilt::kAllowed) {
    view_.enhanced_3d = true;
    const bool changed = canvas_.DrawMap(tilt);
    canvas_.Paint(raster_);
    screen_ = raster_.GetSurface();
    return changed;
  }

  // Asks for a redraw only if something changed, so a test that passes a new route may still see
  // the old picture.
  void RoadFrame(const Route& route = {}) {
    DrawContext dc(screen_);
    canvas_.DrawRoadView(dc, {route.items, route.summary}, GpsFix::kPresent, Redraw::kIfChanged);
  }

  Point OnRoad(GeoPoint position) const { return road_view_.GeoToScreen(position).value(); }
  bool ShowsAnywhere(Color color) const { return ShowsNear(kMiddle, color, 160); }
  Text NameOf(const MapHit& hit) const { return pois_.GetPoiInfo(hit.id, hit.number, canvas_).value().names; }
  // Turns the hit back into dots and measures in metres, which makes the limit independent of the
  // zoom. A tap that found nothing fails at value().
  double MetresFrom(char letter, const std::optional<MapHit>& hit) const {
    return Distance(canvas_.DegToDot(hit.value().position).point, map_->DotAt(letter)) * canvas_.GetMetersPerDot();
  }

  const TempFolder folder_;
  CRasterCanvas raster_;
  CMapView& road_view_ = canvas_.RoadView();
};

TEST_F(Perspective, TheTiltedMapShowsSignpostsThatCanBeTappedUpToTheirZoomLimit) {
  constexpr Point kIconAboveFoot{0, -14};
  canvas_.SetScale(84);
  TiltedFrame();
  const auto tap = [&](char letter, Point offset) {
    return canvas_.HitTest(canvas_.GeoToScreen3D(map_->At(letter)).value() + offset, HitTargets::kIconsAndMap);
  };
  // Row 200 is well below the middle of the screen, row 160.
  EXPECT_GT(canvas_.GeoToScreen3D(view_.vehicle).value().y, 200) << "more is seen ahead than behind";
  EXPECT_EQ(NameOf(tap('f', kIconAboveFoot).value()), u"Star");
  EXPECT_LT(MetresFrom('f', tap('f', kIconAboveFoot)), 5);
  EXPECT_EQ(tap('x', kIconAboveFoot).value().kind, MapHit::Kind::kFavorite);
  EXPECT_LT(MetresFrom('D', tap('D', {})), 5);
  // The favourite stands between two POIs of one class, and lends neither its picture.
  for (const char letter : {'f', 'x', 'g'}) {
    const Point icon = canvas_.GeoToScreen3D(map_->At(letter)).value() + kIconAboveFoot;
    EXPECT_EQ(ShowsNear(icon, kGreen, 0), letter == 'x') << letter;
  }

  // 168 is the last zoom at which signposts are drawn; one step beyond, the green icon is gone.
  for (const std::uint32_t zoom : {168, 169}) {
    canvas_.SetScale(zoom);
    TiltedFrame();
    EXPECT_EQ(ShowsAnywhere(kGreen), zoom == 168);
  }
}

TEST_F(Perspective, TheTiltedMapIsRedrawnForAnyMoveAndStaysFlatForDialogs) {
  canvas_.SetScale(84);
  TiltedFrame();
  EXPECT_FALSE(TiltedFrame());
  const Point vehicle = canvas_.GeoToScreen3D(view_.vehicle).value();
  view_.vehicle = map_->Between('A', 'B', 0.1);
  EXPECT_TRUE(TiltedFrame());
  // The view follows the vehicle, so the picture changes while the vehicle keeps its pixel.
  EXPECT_EQ(canvas_.GeoToScreen3D(view_.vehicle), vehicle);
  EXPECT_TRUE(ShowsNear({120, 0}, kFrameBlue, 0));

  // The tilt is still switched on in the view, but kNever overrides it: the frame colour
  // disappears from the top row.
  EXPECT_TRUE(TiltedFrame(Tilt::kNever));
  EXPECT_FALSE(ShowsNear({120, 0}, kFrameBlue, 0));
}

TEST_F(Perspective, TheHeadingArrowOnATiltedNorthUpMapPointsTheWayOfTravel) {
  view_.heading_up = false;
  canvas_.SetScale(84);
  for (const Point way : {Point{0, -1}, Point{1, 0}, Point{0, 1}, Point{-1, 0}}) {
    // Screen rows grow downwards while the second speed counts northwards, hence the minus sign.
    // The way {0, -1} becomes a speed of 10 to the north.
    canvas_.UpdateVehicleMotion(true, 10 * way.x, -10 * way.y);
    TiltedFrame();
    const Point notch = canvas_.GeoToScreen3D(view_.vehicle).value() - Point{1, 1};
    const Point ahead{6 * way.x, 6 * way.y};
    EXPECT_TRUE(ShowsNear(notch + ahead, kVehicleColor, 0)) << way.x << ", " << way.y;
    EXPECT_FALSE(ShowsNear(notch - ahead, kVehicleColor, 0)) << way.x << ", " << way.y;
  }
}

TEST_F(Perspective, TheRoadViewShowsTheRouteBetweenItsTwoPointsUntilToldOfAnother) {
  TestPlanner planner(*map_);
  RoadFrame();
  const Route route = *planner.FindRoute("AB", "CE").route;
  RoadFrame(route);
  // The roads were fetched by the frame without a route and the vehicle has not moved, so the new
  // route stays unseen until Invalidate.
  EXPECT_FALSE(ShowsAnywhere(kRouteBlue));

  road_view_.Invalidate();
  RoadFrame(route);
  // The route starts and ends partway along a road. The stretch at 0.3 before its start and the
  // one at 0.9 past its end stay grey.
  EXPECT_TRUE(ShowsNear(OnRoad(map_->Between('A', 'B', 0.3)), kRoadGrey, 0));
  EXPECT_TRUE(ShowsNear(OnRoad(map_->At('B')), kRouteBlue, 0));
  EXPECT_TRUE(ShowsNear(OnRoad(map_->Between('C', 'E', 0.2)), kRouteBlue, 1));
  EXPECT_TRUE(ShowsNear(OnRoad(map_->Between('C', 'E', 0.9)), kRoadGrey, 1));
  EXPECT_TRUE(ShowsNear(OnRoad(map_->At('D')), kRoadGrey, 1));
  const Point destination = OnRoad(map_->Between('C', 'E'));
  EXPECT_TRUE(ShowsNear(destination, kRingGreen, 10));
  EXPECT_TRUE(ShowsNear(destination - Point{0, 12}, kArrowRed, 0));

  road_view_.Invalidate();
  RoadFrame();
  EXPECT_TRUE(ShowsNear(OnRoad(map_->At('B')), kRoadGrey, 0));
  EXPECT_FALSE(ShowsAnywhere(kRingGreen));
}

TEST_F(Perspective, TheRoadViewFetchesItsRoadsAnewOnlyAfterALongMove) {
  const Route route = *TestPlanner(*map_).FindRoute("AB", "dD").route;
  const DotPoint start{map_->DotAt('A').x, map_->DotAt('A').y - 300};
  ASSERT_EQ(canvas_.GetMetersPerDot(), 1);
  // Without being told of it, the view notices the route only when it fetches.
  for (const int moved : {0, 250, 251}) {
    view_.vehicle = canvas_.DotToDeg(DotPoint{start.x, start.y + moved}).point;
    RoadFrame(moved == 0 ? Route() : route);
    EXPECT_EQ(ShowsAnywhere(kRouteBlue), moved == 251) << moved;
  }
}

TEST_F(Perspective, TapsOnTheRoadViewFindSignpostsAndTheGroundAtAnyHeading) {
  view_.vehicle_mode = VehicleType::kPedestrian;
  view_.centre = map_->At('A');
  // The rectangle starts at {10, 20}, so both directions of the conversion have to allow for its
  // corner. The tap at column 9 below is one pixel outside.
  view_.rect = {10, 20, 240, 320};
  for (const double angle_deg : {0.0, 20.0, 340.0}) {
    view_.angle_deg = angle_deg;
    RoadFrame();
    const auto tap = [&](char letter, int up) {
      return road_view_.HitTest(OnRoad(map_->At(letter)) - Point{0, up}, HitTargets::kIconsAndMap);
    };
    EXPECT_EQ(NameOf(tap('f', 12).value()), u"Star");
    EXPECT_EQ(tap('x', 12).value().kind, MapHit::Kind::kFavorite);
    EXPECT_EQ(tap('B', 0).value().kind, MapHit::Kind::kMapPoint);
    EXPECT_LT(MetresFrom('B', tap('B', 0)), 4);
  }
  EXPECT_FALSE(road_view_.HitTest({9, 100}, HitTargets::kIconsAndMap));
}

TEST_F(Perspective, TheRoadViewThinsOutFarPoisAmongMoreThan63Signposts) {
  view_.vehicle = canvas_.DotToDeg(DotPoint{map_->DotAt('A').x, map_->DotAt('A').y - 500}).point;
  const auto kind_at = [&](char letter) {
    return road_view_.HitTest(OnRoad(map_->At(letter)) - Point{0, 6}, HitTargets::kIconsAndMap).value().kind;
  };
  // The count starts with f, g and x. The loop adds favourites at A, so 63 is reached with 60 more
  // and 64 with 61.
  int signposts = 3;
  for (const int wanted : {63, 64}) {
    for (; signposts < wanted; ++signposts) {
      AppendAddressRecord({.point = {true, map_->At('A')}}, RecordFilePath(folder_.GetPath(), u"Friends"));
    }
    // New records are only in the file until the layers are loaded again.
    canvas_.LoadFavoriteLayers(folder_.GetPath(), kFavoritesIniName);
    RoadFrame();
    EXPECT_EQ(kind_at('g'), wanted == 63 ? MapHit::Kind::kPoi : MapHit::Kind::kMapPoint);
    EXPECT_EQ(kind_at('f'), MapHit::Kind::kPoi) << "the nearer of two neighbours stays";
    EXPECT_EQ(kind_at('x'), MapHit::Kind::kFavorite);
  }
}

TEST_F(Perspective, TheRoadViewSaysWhenThereAreNoRoads) {
  constexpr Color kMessageBox = Color::FromRgb(0x606060);
  const auto shows_message = [&] { return ShowsNear({2, 160}, kMessageBox, 0); };
  for (const GeoPoint far_off : {GeoPoint{0, 0}, canvas_.DotToDeg(DotPoint{10, 10}).point}) {
    // Going back to A first clears the message, so the second round cannot pass on what the first
    // one left on the screen.
    view_.vehicle = map_->At('A');
    RoadFrame();
    EXPECT_FALSE(shows_message());
    view_.vehicle = far_off;
    RoadFrame();
    EXPECT_TRUE(shows_message());
  }
}

}  // namespace
}  // namespace wendomarix
