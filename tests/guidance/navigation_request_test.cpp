/*
 * Exercises a navigation request on a map of four junctions: locating points on roads, calculating
 * and highlighting a route, and saving the map view for nested dialogs. Each test starts from the
 * engines that the shared fixture binds, and most plan through its `Plan`. What the request tells
 * the user is read from the log of message boxes. A short test of the trip list's index checks
 * closes the file.
 */
#include "foundation/interface/texts.h"
#include "guidance/trip_list.h"
#include "guidance_fixture.h"
#include "platform/gui/window.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Request : public GuidanceTest {
 protected:
  void SetUp() override {
    // The one-way road BC leads to a dead end, so a route that starts on it can get nowhere else.
    // Point p lies south of AB, to the right of someone driving from A to B.
    Load(R"(
        A-------B------>C
            p   |
                |
                D )",
         {{"AB", kResidential}, {"BC", kOneWay}, {"BD", kResidential}});
  }

  const MarkedCollections& Highlight() const { return canvas_.HighlightSet(CMapCanvas::kRouteSet); }
};

TEST_F(Request, LocatesAPointBesideItsRoad) {
  request_.SetStart(map_->At('p'), {.centre_view = true});
  EXPECT_EQ(request_.origin.position.line, map_->LinkBetween('A', 'B'));
  EXPECT_EQ(request_.origin.position.direction, Direction::kEither);
  // 2e-5 degrees of latitude are about 2 m.
  EXPECT_NEAR(request_.origin.road_point.latitude, map_->At('A').latitude, 2e-5);
  EXPECT_EQ(canvas_.View().centre, map_->At('p'));

  request_.SetStart(map_->At('p'), {.keep_direction = true});
  EXPECT_EQ(request_.origin.position.direction, Direction::kForward) << "on the road's right";
}

TEST_F(Request, LocatesOnAGivenLineOnlyAsItsOptionsAllow) {
  const int one_way = map_->LinkBetween('B', 'C');
  const int nearest = map_->LinkBetween('A', 'B');
  constexpr int kUnknownLine = 999;
  // A known line is taken even if another is nearer. Without a direction the one-way road gives
  // its own, and a required direction against it fails. An unknown line leads to a search for the
  // nearest road, unless `no_search` forbids it.
  const struct {
    RoutePosition given;
    LineOptions options;
    std::optional<std::pair<int, Direction>> expected;
  } cases[] = {
      {{one_way, Direction::kUnset}, {}, {{one_way, Direction::kForward}}},
      {{one_way, Direction::kBackward}, {.require_direction = true}, std::nullopt},
      {{nearest, Direction::kBackward}, {.require_direction = true}, {{nearest, Direction::kBackward}}},
      {{kUnknownLine}, {}, {{nearest, Direction::kEither}}},
      {{kUnknownLine}, {.no_search = true}, std::nullopt},
  };
  for (const auto& [given, options, expected] : cases) {
    const LocatedPoint found = request_.LocatePointOnLine(map_->At('p'), given, options);
    ASSERT_EQ(found.located, expected.has_value()) << given.line;
    if (!expected) continue;
    EXPECT_EQ(std::pair(found.position.line, found.position.direction), *expected);
    EXPECT_EQ(found.point == map_->At('p'), given.line != kUnknownLine) << "a search moves the point on to the road";
  }
}

TEST_F(Request, CalculatesAndHighlightsARoute) {
  Plan(map_->Between('B', 'D'), map_->Between('A', 'B', 0.25));
  ASSERT_TRUE(request_.route);
  EXPECT_TRUE(request_.route_ready);
  // The lines are drawn from B to D and from A to B, and the way from D over B towards A runs
  // against both.
  EXPECT_EQ(request_.calculated_origin.position.direction, Direction::kBackward);
  EXPECT_EQ(request_.calculated_destination.point.position.direction, Direction::kBackward);
  // The destination lies a quarter of the way from A to B. Coming from B, the route covers the
  // other three quarters.
  EXPECT_NEAR(request_.route->summary.end_percent, 75, 1);
  EXPECT_EQ(Highlight().GetCount(), 2);
  EXPECT_TRUE(Highlight().IsVisible());
  EXPECT_THAT(boxes_.Take(), IsEmpty());
}

TEST_F(Request, AFailedSearchDropsTheRouteButNotThatOfACopy) {
  Plan(map_->At('p'), map_->Between('B', 'D'));
  // The copy shares the route object with the request. The failed search must therefore let go of
  // its pointer and not empty the route itself.
  const NavigationRequest copy = request_;
  // Two dummy entries, so that clearing the list shows.
  maneuvers_.entries.resize(2);

  Plan(map_->Between('B', 'C'), map_->At('p'));
  EXPECT_THAT(boxes_.Take(), ElementsAre("Warning: Path not found: IMPOSSIBLE TO BUILD WAY"));
  EXPECT_FALSE(request_.route);
  // Set although there is no route, so this flag alone does not mean that `route` may be used.
  EXPECT_TRUE(request_.route_ready);
  EXPECT_TRUE(maneuvers_.IsEmpty());
  EXPECT_EQ(Highlight().GetCount(), 0);
  EXPECT_EQ(copy.route->items.size(), 2U);
}

TEST_F(Request, AnEndOffTheMapIsReportedAndKeepsTheRoute) {
  Plan(map_->At('p'), map_->Between('B', 'D'));
  const std::shared_ptr<Route> route = request_.route;
  constexpr GeoPoint kAtSea{-30, 0};
  Plan(kAtSea, map_->At('p'));
  Plan(map_->At('p'), kAtSea);
  // One message for the start and another for the destination, in the order of the two calls.
  EXPECT_THAT(boxes_.Take(), ElementsAre(EndsWith(ToUtf8(GetStdMsgParms(u"IDS_UTILS_MSG1"))),
                                         EndsWith(ToUtf8(GetStdMsgParms(u"IDS_UTILS_MSG4")))));
  // The very same object, not a route calculated again.
  EXPECT_EQ(request_.route, route);
  EXPECT_EQ(Highlight().GetCount(), 2);
}

TEST_F(Request, NestedDialogsGiveTheViewBack) {
  const ViewSettings& view = canvas_.View();
  const Rect main_rect = view.rect;
  canvas_.Compass().SetPosition({5, 6});
  // Saved views form a stack: the second save must not overwrite the first, and each restore takes
  // back the latest.
  request_.SaveMapView();
  request_.SetMapView(Rect::At(10, 20, 200, 150), VehicleType::kPedestrian, 30);
  request_.SaveMapView();
  request_.SetMapView({0, 0, 50, 50}, VehicleType::kPedestrian, 0);

  request_.RestoreMapView();
  EXPECT_EQ(view.angle_deg, 30);
  // 18 dots in from the corner (10, 20) of the first dialog's view.
  EXPECT_EQ(canvas_.Compass().GetPosition(), (Point{28, 38}));
  request_.RestoreMapView();
  EXPECT_EQ(view.rect, main_rect);
  EXPECT_EQ(view.vehicle_mode, VehicleType::kCar);
  EXPECT_EQ(canvas_.Compass().GetPosition(), (Point{5, 6}));
}

TEST_F(Request, AtTheZoomLimitANoticeShowsButNotTwiceInARow) {
  Window window;
  // The notice holds up the call for 1500 ms of the manual clock, so the time taken tells whether
  // it was shown.
  const auto zoom_in_ms = [&] {
    const Tick start = TickCount();
    request_.HalveMapScale(window, {0, 0, 200, 30});
    return TicksSince(start);
  };
  const std::uint32_t closest = canvas_.SetScale(0);
  request_.DoubleMapScale(window, {});
  EXPECT_EQ(canvas_.GetZoom(), 2 * closest);
  // This step still halves the scale, from twice the closest to the closest. The next finds the
  // limit and shows the notice, and a call right after that stays silent.
  EXPECT_EQ(zoom_in_ms(), 0U);
  EXPECT_EQ(zoom_in_ms(), 1500U);
  EXPECT_EQ(zoom_in_ms(), 0U);
  // After a pause of 400 ms the notice may show again.
  clock_.Advance(400);
  EXPECT_EQ(zoom_in_ms(), 1500U);
}

TEST(TripList, IgnoresIndexesOutsideTheTrip) {
  CTripList trip(u"Errands", {{.name = u"Bakery"}, {.name = u"Home"}});
  trip.SetCurrentIndex(1);
  for (const int outside : {-1, 2}) {
    // Neither index may move the current one, which is still 1 after the loop.
    trip.SetCurrentIndex(outside);
    EXPECT_EQ(trip.GetAt(outside), AddressRecord());
  }
  EXPECT_EQ(trip.GetNameAt(trip.GetCurrentIndex()), u"Home");
}

}  // namespace
}  // namespace wendomarix
