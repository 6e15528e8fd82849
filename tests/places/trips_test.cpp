#include "foundation/settings/folders.h"
#include "guidance/trip_list.h"
#include "places/trips/my_trips_dialog.h"
#include "places/trips/trip_files.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "small_town_fixture.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Trips : public SmallTownTest {
 protected:
  /// Named after its letter, and with a line number as if from another map.
  AddressRecord Stop(char letter) const {
    const GeoPoint point = map.At(letter);
    return {.name = FromUtf8(std::string("Stop ") + letter),
            .point = {.located = true, .point = point, .road_point = point, .position = {.line = 999}}};
  }

  void WriteTrip(TextView name, std::string_view letters) const {
    CreateTrip(name);
    for (const char letter : letters) AppendAddressRecord(Stop(letter), TripPath(name));
  }

  static std::string Letters(TextView trip) {
    std::string letters;
    for (const AddressRecord& record : LoadAddressRecords(TripPath(trip)).records)
      letters += static_cast<char>(record.name.back());
    return letters;
  }

  void OpenWaypoints(std::string_view letters) {
    WriteTrip(u"TOUR", letters);
    Open<CMyTripsDlg>(&driven);
    user.Tap("Tour");
    user.Tap("Waypoints");
  }

  CTripList driven;
};

TEST_F(Trips, ListsTheFirstTripFilesUnderTheirShownNames) {
  for (const TextView name : {u"WORK", u"holiday", u"NONEXISTENT", u""}) CreateTrip(name);
  SaveCurrentTripName(u"Work");
  EXPECT_THAT(ListTrips(), ElementsAre(u"Holiday", u"Work"));

  for (int i = 0; i < 70; ++i) CreateTrip(FromUtf8("A" + std::to_string(i)));
  EXPECT_EQ(ListTrips().size(), kMaxListedTrips);
}

TEST_F(Trips, NavigateHandsTheTripOverAndLocatesTheWaypointOnThisMap) {
  OpenWaypoints("ABFDE");
  user.Tap("Stop F");
  user.Screenshot("trip_waypoints");
  user.Tap("Show");
  user.Screenshot("trip_map");
  Tool("Start from here");
  EXPECT_EQ(canvas.View().vehicle, map.At('F'));
  user.Tap("Navigate");

  EXPECT_EQ(dialog->Result(), PlaceResult::kNavigate);
  EXPECT_EQ(request.destination.name, u"Stop F");
  EXPECT_EQ(request.destination.point.position.line, map.LinkBetween('F', 'G'));
  EXPECT_EQ(driven.GetName(), u"Tour");
  EXPECT_EQ(driven.GetCount(), 5);
  EXPECT_EQ(driven.GetCurrentIndex(), 2);
  EXPECT_EQ(GetCurrentTripName(), u"Tour");
}

TEST_F(Trips, NavigateOnAnEmptyTripWarnsAndCloses) {
  OpenWaypoints("");
  user.Tap("OK");
  user.Tap("Navigate");
  user.Tap("OK");
  EXPECT_THAT(user.TakeMessageBoxes(), ElementsAre(HasSubstr("empty"), HasSubstr("empty")));
  EXPECT_FALSE(user.IsRunning());
  EXPECT_EQ(dialog->Result(), PlaceResult::kClosed);
}

TEST_F(Trips, EveryChangeOfTheOrderReachesTheFileAtOnce) {
  OpenWaypoints("ACBDE");
  user.Tap("Earlier");
  EXPECT_EQ(Letters(u"Tour"), "ACBDE");
  Tool("Shortest order");
  EXPECT_EQ(Letters(u"Tour"), "ABCDE");
  user.Tap("Later");
  user.Tap("Later");
  EXPECT_EQ(Letters(u"Tour"), "BCADE");
  Tool("Delete");
  user.Tap("Yes");
  EXPECT_EQ(Letters(u"Tour"), "BCDE");
}

TEST_F(Trips, RefusesToOptimizeThirteenWaypoints) {
  OpenWaypoints("ACBDEACBDEACB");
  Tool("Shortest order");
  EXPECT_THAT(user.TakeMessageBoxes(), ElementsAre(HasSubstr("12")));
  EXPECT_EQ(Letters(u"Tour"), "ACBDEACBDEACB");
}

TEST_F(Trips, CreatesRenamesAndDeletesTrips) {
  WriteTrip(u"WORK", "AB");
  Open<CMyTripsDlg>();
  user.Tap("Work");
  Tool("Add");
  for (const char* name : {"../x", "a\\b", "Nonesuch"}) {
    Retype(name);
    user.Tap("Save");
    EXPECT_THAT(user.TakeMessageBoxes(), ElementsAre(HasSubstr("cannot contain"))) << name;
    user.Tap("OK");
  }
  Retype("Spring");
  user.Tap("Save");
  user.Screenshot("trips");
  EXPECT_EQ(GetCurrentTripName(), u"Work");

  Tool("Edit");
  Retype("SPRING");
  user.Tap("Save");
  EXPECT_THAT(user.TakeMessageBoxes(), ElementsAre(HasSubstr("already")));
  user.Tap("OK");
  Tool("Edit");
  Retype("Office");
  user.Tap("Save");
  EXPECT_THAT(ListTrips(), ElementsAre(u"Office", u"Spring"));
  EXPECT_EQ(Letters(u"Office"), "AB");

  Tool("Delete");
  user.Tap("Yes");
  EXPECT_THAT(ListTrips(), ElementsAre(u"Spring"));
  EXPECT_EQ(GetCurrentTripName(), u"My Trips");
}

TEST_F(Trips, AWaypointLeavesItsTripOnlyOnceTheOtherHoldsIt) {
  MakeFolder(TripPath(u"Blocked"));
  OpenWaypoints("ABC");
  const auto move_first_to = [&](std::string_view trip) {
    Tool("Edit");
    user.Screenshot("waypoint_form");
    user.Tap("Tour");
    user.Tap("New trip...");
    user.Type(trip);
    user.Tap("Save");
  };
  move_first_to("Blocked");
  EXPECT_THAT(user.TakeMessageBoxes(), ElementsAre(HasSubstr("not be saved")));
  user.Tap("OK");
  EXPECT_EQ(Letters(u"Tour"), "ABC");

  move_first_to("");
  EXPECT_EQ(Letters(u"Tour"), "BC");
  EXPECT_EQ(Letters(u"My Trips"), "A");
  EXPECT_TRUE(user.Shows("My Trips: Stop A"));
}

TEST_F(Trips, AddingWithNoTripSelectedKeepsTheDefaultTripsWaypoints) {
  WriteTrip(u"My Trips", "AB");
  SaveCurrentTripName(u"Gone");
  AddToHistory(Stop('G'));
  Open<CMyTripsDlg>();
  user.Tap("Waypoints");
  user.Tap("OK");

  Tool("Add");
  user.Screenshot("waypoint_sources");
  user.Tap("Recent");
  user.Tap("Cancel");
  EXPECT_EQ(Letters(u"My Trips"), "AB");

  Tool("Add");
  user.Tap("Recent");
  user.Tap("Choose");
  user.Tap("Save");
  user.TapOk();
  EXPECT_EQ(Letters(u"My Trips"), "ABG");
}

TEST_F(Trips, ACloseFromOutsideEndsThePopupToo) {
  OpenWaypoints("AB");
  user.Tap("Tour: Stop A");
  user.Screenshot("place_info");
  EXPECT_TRUE(user.Shows("Details"));
  user.RequestClose();
  EXPECT_FALSE(user.IsRunning());
  EXPECT_THAT(user.TakeMessageBoxes(), IsEmpty());
  EXPECT_EQ(Letters(u"Tour"), "AB");
}

TEST_F(Trips, ThePreviewPansForADragButNotForATap) {
  OpenWaypoints("CD");
  user.Tap("Show");
  const Point before = canvas.GeoToScreen(map.At('C'))->point;
  user.Drag({100, 200}, {108, 208});
  EXPECT_EQ(canvas.GeoToScreen(map.At('C'))->point, before);
  user.Drag({100, 200}, {150, 200});
  EXPECT_NEAR(canvas.GeoToScreen(map.At('C'))->point.x, before.x + 50, 2);
  EXPECT_FALSE(canvas.View().dragging);

  user.PressKey(Key::kRight);
  EXPECT_EQ(canvas.View().angle_deg, 315);
  user.PressKey(Key::kLeft);
  EXPECT_EQ(canvas.View().angle_deg, 0);
}

}  // namespace
}  // namespace wendomarix
