/*
 * Tests how the canvas draws the flat map: when it scrolls and when it rebuilds, how it spreads
 * work over several calls, and how it paints routes, paths and overlays. The fixture loads a map
 * of two crossing streets, a lake and some places; a test then changes the view, draws a frame and
 * reads pixels. Marks are set on the canvas before the frame that shows them, while a path is
 * painted straight onto the screen. The last tests go on without a usable map and with randomly
 * damaged ones.
 */
#include <random>

#include "canvas_fixture.h"
#include "platform/os/file.h"
#include "support/map_messages.h"

namespace wendomarix {
namespace {

constexpr Color kRouteBlue = Color::FromRgb(0x0000FF);

/// Each reading takes so long that a call of the renderer gets through one piece of work only.
class SlowClock final : public Clock {
 public:
  // Puts itself in place as the current clock for as long as it lives, so drawing in the same
  // scope sees it. The destructor takes it out again.
  SlowClock() { SetCurrent(this); }
  ~SlowClock() override { SetCurrent(nullptr); }

  // Each reading is 600 ms after the one before: 600, 1200, 1800 and so on.
  std::int64_t NowMs() override { return now_ms_ += 600; }
  std::int64_t UtcSeconds() override { return 0; }
  void SleepFor(int /*duration_ms*/) override {}

 private:
  std::int64_t now_ms_ = 0;
};

class Renderer : public CanvasTest {
 protected:
  void SetUp() override {
    Load(R"(
        p--q D
        |  | |  f
        s--r |
        A----B----C
             |   h
           t E
        )",
         {{"ABC", Named(kPrimary, "High Street")},
          {"DBE", Named(kResidential, "Mill Lane")},
          {"pqrsp", {{"natural", "water"}}}},
         {{'f', Amenity("fuel", "Star")}, {'h', Amenity("hospital", "General")}, {'t', Town("Millbrook")}});
    ASSERT_TRUE(pois_.Attach(map_->PoiPath()));
    canvas_.AttachPoiDatabase(&pois_);
  }

  // Both percentages count from the end of the link, whichever way it is travelled: 80 means 20
  // percent along it. The items run from the destination back to the start, so start_percent
  // belongs to the last item and end_percent to the first. The returned set is the canvas's own,
  // and a later call fills the same one.
  MarkedCollections& ShowRoute(int start_percent, int end_percent, const std::vector<PathItem>& items) {
    MarkedCollections& route = canvas_.HighlightSet(CMapCanvas::kRouteSet);
    canvas_.MarkRoute(start_percent, end_percent, items, route);
    route.Show();
    return route;
  }

  bool IsHighlighted(char from, char to, double share) const {
    return ShowsNear(ScreenOf(map_->Between(from, to, share)), kRouteBlue, 2);
  }

  /// A path stays in the picture until that is drawn anew, which tells a scroll from a rebuild.
  bool Rebuilds(const std::function<void()>& change) {
    // The path has to be painted before the change. The sample a quarter of the way from r to t
    // then shows whether its blue outlived the next frame.
    DrawContext dc(screen_);
    canvas_.PaintWithPath(dc, std::array{map_->DotAt('r'), map_->DotAt('t')});
    change();
    EXPECT_TRUE(Frame());
    return !ShowsNear(ScreenOf(map_->Between('r', 't', 0.25)), kRouteBlue, 1);
  }
};

TEST_F(Renderer, LeavesNoCasingInsideAJunction) {
  // At a twelfth of the size, lettering does not get in the way of the sampled pixels.
  view_.font.scale = {1, 12};
  LookAt('B', 42);
  const Pixel side_road = PixelAt(kMiddle + Point{0, 12});
  const Pixel main_road = PixelAt(kMiddle + Point{12, 0});
  EXPECT_NE(side_road, main_road);
  for (int step = -12; step <= 12; ++step) {
    EXPECT_EQ(PixelAt(kMiddle + Point{step, 0}), main_road) << step;
    // Down the side road either road colour will do, but a casing line would be a third colour.
    EXPECT_THAT(PixelAt(kMiddle + Point{0, step}), testing::AnyOf(main_road, side_road)) << step;
  }
}

TEST_F(Renderer, ScrollsForASmallMoveAndRebuildsForAnythingElse) {
  LookAt('B', 42);
  EXPECT_FALSE(Frame());
  // A fifth of the way from B to C is 20 pixels at this zoom, which is still scrolled.
  EXPECT_FALSE(Rebuilds([&] { view_.centre = map_->Between('B', 'C', 0.2); }));
  EXPECT_EQ(ScreenOf('B'), (kMiddle - Point{20, 0}));
  // From 100 to 0 covers the whole link, and that is added without a rebuild. Ending halfway, as
  // in the next check, needs one.
  EXPECT_FALSE(Rebuilds([&] { ShowRoute(100, 0, {{map_->LinkBetween('B', 'C')}}); }));

  EXPECT_TRUE(Rebuilds([&] { ShowRoute(100, 50, {{map_->LinkBetween('B', 'C')}}); }));
  EXPECT_TRUE(Rebuilds([&] { view_.day_colors = false; }));
  EXPECT_TRUE(Rebuilds([&] { view_.font.scale = {3, 2}; }));
  EXPECT_TRUE(Rebuilds([&] { view_.angle_deg = 370; }));
  // The frame itself brings the angle down from 370, and to 360 rather than 10.
  EXPECT_EQ(view_.angle_deg, 360);
  EXPECT_TRUE(Rebuilds([&] { canvas_.ZoomOut(); }));
  EXPECT_TRUE(Rebuilds([&] { canvas_.CenterOnScreenPoint(kMiddle + Point{0, 71}); }));
}

TEST_F(Renderer, DrawsTheSamePictureInManyShortCalls) {
  ShowRoute(80, 30, {{map_->LinkBetween('A', 'B')}});
  LookAt('B', 84);
  const Surface in_one_call = screen_;

  const SlowClock slow;
  canvas_.ClearHeading();
  EXPECT_TRUE(Frame());
  // With the slow clock the first call stops before the picture is finished, yet reports that it
  // drew. The calls after it must complete it to the very same pixels.
  EXPECT_NE(screen_, in_one_call);
  for (int call = 0; call < 100; ++call) Frame();
  EXPECT_EQ(screen_, in_one_call);
}

TEST_F(Renderer, HighlightsARouteFromItsStartToItsEnd) {
  view_.font.scale = {1, 12};
  const int first = map_->LinkBetween('A', 'B');
  const int second = map_->LinkBetween('B', 'C');
  const auto highlighted = [&] {
    LookAt('B', 42);
    std::string marks;
    // One character stands for a tenth of a link: the first ten for A to B, the last ten for B to
    // C. Sampling at the middle of each tenth keeps clear of the ends.
    for (int tenth = 0; tenth < 20; ++tenth) marks += IsHighlighted('A', 'C', (tenth + 0.5) / 20) ? '#' : '.';
    return marks;
  };
  // 80 and 30 stand for 20 and 70 percent along the link, so the marks fill the tenths 2 to 6.
  // Travelled backwards, the same stretch is given as 30 and 80.
  ShowRoute(80, 30, {{first}});
  EXPECT_EQ(highlighted(), "..#####.............");
  ShowRoute(30, 80, {{first, Direction::kBackward}});
  EXPECT_EQ(highlighted(), "..#####.............");
  // The route starts on the last item, 70 percent from A to B, and ends on the first, 40 percent
  // from B to C: tenths 7 to 13.
  ShowRoute(30, 60, {{second}, {first}});
  EXPECT_EQ(highlighted(), ".......#######......");
  MarkedCollections& route = ShowRoute(20, 90, {{first, Direction::kBackward}, {second, Direction::kBackward}});
  EXPECT_EQ(highlighted(), ".#################..");

  // Start and end in one spot must still leave a visible mark.
  ShowRoute(50, 50, {{first}});
  Frame();
  EXPECT_TRUE(IsHighlighted('A', 'B', 0.5));
  route.Clear();
  EXPECT_EQ(highlighted(), "....................");
}

TEST_F(Renderer, PaintsOverlaysUnlessTheMapIsDragged) {
  constexpr Color kNeedle = Color::FromRgb(0xFF0000);
  constexpr Color kMark = Color::FromRgb(0xFF00FF);
  constexpr Color kDash = Color::FromRgb(0x800000);
  canvas_.Compass().SetPosition({17, 17});
  canvas_.SetMarkedPoint(map_->At('C'));
  view_.angle_deg = 90;
  for (const bool dragging : {false, true}) {
    view_.dragging = dragging;
    LookAt('B', 168);
    EXPECT_EQ(ShowsNear({35, 26}, kNeedle, 1), !dragging) << "north is to the right";
    EXPECT_EQ(ShowsNear(ScreenOf('C'), kMark), !dragging);
    // The scale bar alternates dark and white dashes, so it counts as shown only if both are
    // found.
    EXPECT_EQ(ShowsNear({45, 318}, kDash, 0) && ShowsNear({55, 318}, kWhite, 0), !dragging);
  }
}

TEST_F(Renderer, DrawsALongPathWithAFarPoint) {
  LookAt('B', 21);
  const DotPoint start = map_->DotAt('B');
  // The path stays at B apart from one very distant point. 400,000 east and 300,000 north give the
  // same slope as 100 right and 75 up, so the line has to pass through that pixel.
  std::vector<DotPoint> path(4096, start);
  path[1] = {start.x + 400'000, start.y + 300'000};
  DrawContext dc(screen_);
  canvas_.PaintWithPath(dc, path);
  EXPECT_TRUE(ShowsNear(kMiddle + Point{100, -75}, kRouteBlue, 1));
}

TEST_F(Renderer, DoesNothingWithoutAMap) {
  const MapMessages messages;
  // The file of places is no map, so loading fails. The map opened in SetUp is gone afterwards as
  // well, and the checks below all find nothing.
  EXPECT_FALSE(canvas_.LoadMap(map_->PoiPath(), map_->TabPath(), {480, 480}));
  EXPECT_FALSE(Frame());
  EXPECT_EQ(screen_, Surface(screen_.GetSize()));
  EXPECT_EQ(canvas_.GeoToScreen(map_->At('B')), std::nullopt);
  EXPECT_EQ(canvas_.HitTest(kMiddle, HitTargets::kIconsAndMap), std::nullopt);
}

TEST_F(Renderer, DrawsDamagedMapsWithoutHarmAndIsNotReenteredFromTheirMessages) {
  bool drawing = false;
  const MapHost previous =
      SetMapHost({.show_message = [&](const MapMessage&) { EXPECT_TRUE(!drawing || canvas_.DrawMap()); }});
  const Bytes good = ReadWholeFile(map_->MapPath()).value();
  const std::size_t pages = ByteView(good).U32(map_format::header::kPagesBlock) + map_format::kTagSize;
  const Path damaged_path = map_->Folder() / "damaged.map";
  // A fixed seed gives the same damage in each run, so a failure can be repeated.
  std::mt19937 random(7);
  int frames = 0;
  for (int round = 0; round < 150; ++round) {
    Bytes damaged = good;
    for (int i = 0; i < 4; ++i) damaged[random() % good.size()] = random();
    for (int i = 0; i < 12; ++i) damaged[pages + random() % (good.size() - pages)] = random();
    canvas_.ClearMarkedCollections();
    // The map of the round before is closed before its file is overwritten.
    canvas_.MapClose();
    ASSERT_TRUE(WriteWholeFile(damaged_path, damaged));
    // Refusing a damaged file is a valid outcome; the count at the end makes sure that enough of
    // them were really drawn.
    if (!canvas_.LoadMap(damaged_path, map_->TabPath(), {480, 480}, screen_.GetSize())) continue;
    ShowRoute(80, 30, {{0}, {1}, {2}});
    drawing = true;
    for (const int zoom : {42, 1344}) LookAt('B', zoom);
    drawing = false;
    DrawContext dc(screen_);
    canvas_.DrawRoadView(dc, {std::vector<PathItem>{{0}, {1}, {2}}, {}}, GpsFix::kPresent, Redraw::kForced);
    ++frames;
  }
  // The host refers to local variables of this test, so it must not stay in place after the test
  // returns.
  SetMapHost(previous);
  EXPECT_GT(frames, 40);
}

}  // namespace
}  // namespace wendomarix
