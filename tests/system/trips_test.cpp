/*
 * Drives the whole program through its screens to test trips of several waypoints, places that lie
 * on no road, and avoided streets. The fixture draws a small map, launches the program on it and
 * puts the vehicle between A and B, west of the other roads. A test usually writes its trip to
 * disk first and then reaches it by choosing the texts on the screens. Results are read from two
 * sides: from the session, such as the lines that the route passes, and from the files, loaded
 * afresh. Places are named by the two letters they lie between.
 */
#include <gmock/gmock.h>

#include "places/trips/trip_files.h"
#include "records/name_files.h"
#include "records/record_files.h"
#include "support/navigator.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::Field;

class TripsAndDetours : public testing::Test {
 protected:
  TripsAndDetours() {
    user_.LaunchAndAgree();
    user_.StartFrom(map_.Between('A', 'B'));
  }

  /// Its waypoints lie between those letters, with line numbers as if from another map.
  void WriteTrip(std::initializer_list<std::string_view> places) const {
    CreateTrip(u"Tour");
    // Makes the trip the current one, so that the tests can open its waypoints without picking it
    // first.
    SaveCurrentTripName(u"Tour");
    for (const std::string_view letters : places) {
      const GeoPoint point = map_.Between(letters[0], letters[1]);
      AppendAddressRecord({.name = FromUtf8(letters), .point = {true, point, point, {.line = 0}}}, TripPath(u"Tour"));
    }
  }

  /// As a place of another map is stored: located, but far from all roads of this one.
  static AddressRecord FarAway() { return {.name = u"Far", .point = {true, {-70, -30}, {-70, -30}, {.line = 0}}}; }
  // Reads the file again on each call, so a test sees what was stored and not what a screen holds.
  static std::vector<AddressRecord> Waypoints() { return LoadAddressRecords(TripPath(u"Tour")).records; }

  // The letters must be neighbours on the map, as C and D are on the road CDE. Call it only while
  // there is a route, because the route is dereferenced without a check.
  bool RoutePasses(std::string_view letters) const {
    const int line = map_.LinkBetween(letters[0], letters[1]);
    return std::ranges::count(user_.Session().request.route->items, line, &PathItem::line) > 0;
  }

  // Drives the simulated route until the current leg is over. The index is copied before the
  // drive, while the trip is a reference, so the condition compares the old index with the live
  // one.
  void DriveToNextLeg() {
    const CTripList& trip = user_.Session().trip;
    const int leg = trip.GetCurrentIndex();
    // Reaching the last waypoint empties the trip, so a count of zero ends a leg as well, whatever
    // the index is then.
    const auto is_over = [&] { return trip.GetCurrentIndex() != leg || trip.GetCount() == 0; };
    user_.Drive(user_.Simulate(), is_over);
    // The arrival screen closes by itself.
    user_.Advance(11'000);
    ASSERT_TRUE(is_over());
  }

  void Restart() {
    user_.Exit();
    user_.LaunchAndAgree();
  }

  // Two ways lead from B to C: the short High Street, and Mill Lane round by F and G. A route
  // takes the longer one only if a waypoint lies there or High Street is avoided, which is what
  // the tests look for.
  const TestMap map_{R"(
      A---------B---------C---------D---------E
                |         |
                |    t    |
                F---------G                     )",
                     {{"AB", Named(kPrimary, "West Road")},
                      {"BC", Named(kPrimary, "High Street")},
                      {"CDE", Named(kPrimary, "East Road")},
                      {"BFGC", Named(kResidential, "Mill Lane")}},
                     {{'t', Town("Ashby")}, {'G', Amenity("fuel", "Star")}}};
  // Must stay below the map: members are initialised in the order of declaration, and this one
  // needs the map's folder.
  Navigator user_{map_.Folder()};
};

TEST_F(TripsAndDetours, ATripGoesOnAfterARestartAndEndsAtItsLastWaypoint) {
  WriteTrip({"FG", "CD", "DE"});
  user_.Choose({"Go to", "Trips", "Waypoints", "Navigate"});
  EXPECT_TRUE(RoutePasses("FG"));
  DriveToNextLeg();

  // No destination is chosen after this, so the index and the route to CD must come from what the
  // program stored.
  Restart();
  EXPECT_EQ(user_.Session().trip.GetCurrentIndex(), 1);
  EXPECT_TRUE(RoutePasses("CD"));
  DriveToNextLeg();
  EXPECT_TRUE(RoutePasses("DE"));
  DriveToNextLeg();
  EXPECT_EQ(user_.Session().trip.GetCount(), 0);
  EXPECT_FALSE(user_.Session().HasManeuvers());
}

TEST_F(TripsAndDetours, APickedPlaceIsAddedAndTheMainViewComesBack) {
  WriteTrip({"FG"});
  // Copied before the waypoint is shown on the map, since that may move the view that has to come
  // back.
  const Rect view = user_.Canvas().View().rect;
  user_.Choose({"Go to", "Trips", "Waypoints", "Show", "Waypoints", "Tools", "Add", "Places"});
  user_.PressKey(Key::kDown);
  user_.Choose({"Items", "Choose", "Save"});
  user_.TapOk();
  EXPECT_EQ(Waypoints().back().name, u"Star, Mill Lane");
  EXPECT_TRUE(user_.Session().IsCar());
  EXPECT_EQ(user_.Canvas().View().rect, view);
}

TEST_F(TripsAndDetours, AnAddressAndAFavoriteBecomeWaypointsThatAreDrivenTo) {
  WriteTrip({"BC"});
  AppendAddressRecord({.name = u"Granny", .point = user_.Session().request.LocatePoint(map_.Between('D', 'E'))});
  user_.Choose({"Go to", "Trips", "Waypoints", "Tools", "Add", "Address", "Street", "Mill Lane", "Choose", "Save"});
  // Navigation starts at the selected Mill Lane, the second of three waypoints, so the leg after
  // it leads to Granny between D and E.
  user_.Choose({"Tools", "Add", "Favorites", "Items", "Choose", "Save", "Mill Lane, Ashby", "Navigate"});
  EXPECT_EQ(user_.Session().trip.GetCount(), 3);
  EXPECT_TRUE(RoutePasses("FG"));
  DriveToNextLeg();
  EXPECT_TRUE(RoutePasses("DE"));
}

TEST_F(TripsAndDetours, OnFootALegStartsAtTheWaypointBeforeIt) {
  WriteTrip({"CD", "DE"});
  user_.Canvas().View().vehicle_mode = VehicleType::kPedestrian;
  user_.Choose({"Go to", "Trips", "Waypoints", "DE", "Navigate"});
  EXPECT_FALSE(user_.Session().IsCar());
  // The vehicle was put between A and B, but the leg to DE begins at CD, the waypoint before it.
  // From the old position the route would have to pass BC.
  EXPECT_EQ(user_.Session().Vehicle(), map_.Between('C', 'D'));
  EXPECT_TRUE(RoutePasses("DE"));
  EXPECT_FALSE(RoutePasses("BC"));
}

TEST_F(TripsAndDetours, APlaceOnNoRoadIsNeitherAddedNorDrivenTo) {
  WriteTrip({});
  AppendAddressRecord(FarAway(), TripPath(u"Tour"));
  AppendAddressRecord(FarAway());
  AddToHistory(FarAway());
  // Each call goes on from the screen on which the one before it ended, so the order of the calls
  // matters.
  const auto expect_refusal = [this](std::initializer_list<std::string_view> taps) {
    user_.Choose(taps);
    EXPECT_TRUE(user_.Shows("no road near"));
    user_.TapOk();
  };
  expect_refusal({"Go to", "Trips", "Waypoints", "Tools", "Add", "Recent", "Choose"});
  expect_refusal({"Tools", "Add", "Favorites", "Items", "Choose"});
  expect_refusal({"Show"});
  expect_refusal({"Navigate"});
  expect_refusal({"Go to", "Recent", "Show", "Navigate"});
  user_.TapOk();
  EXPECT_EQ(Waypoints().size(), 1);
  EXPECT_FALSE(user_.Session().HasManeuvers());
  EXPECT_EQ(user_.Session().trip.GetCount(), 0);
}

TEST_F(TripsAndDetours, QuittingFromThreeDialogsDeepClosesThemAllAndLosesNothing) {
  WriteTrip({"FG", "CD"});
  user_.Choose({"Go to", "Trips", "Waypoints", "Later", "Tools", "Add", "Places"});
  user_.PressKey(Key::kDown);
  user_.Choose({"Items"});
  user_.Tap(Point{230, user_.Where("Items").bottom + 10});
  ASSERT_TRUE(user_.Shows("Details"));
  user_.Exit();
  EXPECT_FALSE(user_.IsRunning());
  // Written as FG, CD: "Later" has moved the first one down, and the new order must be on disk
  // although the program quit with the dialogs open.
  EXPECT_THAT(Waypoints(), ElementsAre(Field(&AddressRecord::name, u"CD"), Field(&AddressRecord::name, u"FG")));
  EXPECT_EQ(GetCurrentTripName(), u"Tour");
}

TEST_F(TripsAndDetours, AnAvoidedStreetIsBypassedUntilItIsUsedAgain) {
  user_.Choose({"Go to", "Roads to", "Add"});
  user_.Type("Works");
  user_.Choose({"Save", "Items", "Add", "Street", "High Street", "Choose", "Save"});
  user_.TapOk();
  user_.NavigateTo(map_.Between('D', 'E'));
  EXPECT_TRUE(RoutePasses("FG"));

  Restart();
  user_.StartFrom(map_.Between('A', 'B'));
  user_.NavigateTo(map_.Between('C', 'D'));
  EXPECT_TRUE(RoutePasses("FG"));

  // No new destination is set after this, so the present route itself has to change back to High
  // Street.
  user_.Choose({"Go to", "Roads to", "Use"});
  user_.TapOk();
  EXPECT_TRUE(RoutePasses("BC"));
}

}  // namespace
}  // namespace wendomarix
