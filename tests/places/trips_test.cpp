/*
 * Tests the trips dialog, which keeps lists of waypoints in files of their own, one for each trip.
 * WriteTrip builds a trip from map letters and Letters reads it back as a string, so "ABC" stands
 * for the stops at A, B and C in that order. As Letters reads the file while the dialog is still
 * open, it also shows that a change is saved right away. A trip to be driven leaves the dialog
 * through driven_ and the request.
 */
#include "foundation/settings/folders.h"
#include "guidance/trip_list.h"
#include "place_fixture.h"
#include "places/trips/my_trips_dialog.h"
#include "places/trips/trip_files.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Trips : public PlaceTest {
 protected:
  /// Named after its letter, and with a line number as if from another map_.
  AddressRecord Stop(char letter) const {
    const GeoPoint point = map_.At(letter);
    // No line has to match 999, so a test that ends on the right line proves that the waypoint was
    // located anew.
    return {.name = FromUtf8(std::string("Stop ") + letter),
            .point = {.located = true, .point = point, .road_point = point, .position = {.line = 999}}};
  }

  void WriteTrip(TextView name, std::string_view letters) const {
    CreateTrip(name);
    for (const char letter : letters) AppendAddressRecord(Stop(letter), TripPath(name));
  }

  static std::string Letters(TextView trip) {
    std::string letters;
    // The letter is the last character of the name, so each record must have a name that is not
    // empty.
    for (const AddressRecord& record : LoadAddressRecords(TripPath(trip)).records)
      letters += static_cast<char>(record.name.back());
    return letters;
  }

  void OpenWaypoints(std::string_view letters) {
    WriteTrip(u"TOUR", letters);
    // The dialog fills driven_ on Navigate.
    Open<CMyTripsDlg>(&driven_);
    Tap("Tour", "Waypoints");
  }

  CTripList driven_;
};

TEST_F(Trips, ListsTheFirstTripFilesUnderTheirShownNames) {
  // Neither NONEXISTENT nor the empty name gives an entry, and the other two are listed with a
  // capital and small letters.
  for (const TextView name : {u"WORK", u"holiday", u"NONEXISTENT", u""}) CreateTrip(name);
  SaveCurrentTripName(u"Work");
  EXPECT_THAT(ListTrips(), ElementsAre(u"Holiday", u"Work"));

  // With Holiday and Work this makes 72 trips, more than are listed.
  for (int i = 0; i < 70; ++i) CreateTrip(FromUtf8("A" + std::to_string(i)));
  EXPECT_EQ(ListTrips().size(), kMaxListedTrips);
}

TEST_F(Trips, NavigateHandsTheTripOverAndLocatesTheWaypointOnThisMap) {
  OpenWaypoints("ABHDE");
  Tap("Stop H");
  user_.Screenshot("trip_waypoints");
  Tap("Show");
  user_.Screenshot("trip_map");
  Tap("Tools", "Start from here");
  EXPECT_EQ(canvas_.View().vehicle, map_.At('H'));
  Tap("Navigate");

  EXPECT_EQ(Result(), PlaceResult::kNavigate);
  EXPECT_EQ(request_.destination.name, u"Stop H");
  // The stop's own line number was 999; HI is the road that ends at H.
  EXPECT_EQ(request_.destination.point.position.line, map_.LinkBetween('H', 'I'));
  EXPECT_EQ(driven_.GetName(), u"Tour");
  EXPECT_EQ(driven_.GetCount(), 5);
  // The index counts from 0, so H in ABHDE is 2.
  EXPECT_EQ(driven_.GetCurrentIndex(), 2);
  EXPECT_EQ(GetCurrentTripName(), u"Tour");
}

TEST_F(Trips, NavigateOnAnEmptyTripWarnsAndCloses) {
  OpenWaypoints("");
  // The first OK answers the warning on opening the empty trip, the second the one that Navigate
  // brings.
  Tap("OK", "Navigate", "OK");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("empty"), HasSubstr("empty")));
  EXPECT_EQ(Result(), PlaceResult::kClosed);
}

TEST_F(Trips, EveryChangeOfTheOrderReachesTheFileAtOnce) {
  OpenWaypoints("ACBDE");
  // A is already the first, so nothing may change.
  Tap("Earlier");
  EXPECT_EQ(Letters(u"Tour"), "ACBDE");
  Tap("Tools", "Shortest order");
  EXPECT_EQ(Letters(u"Tour"), "ABCDE");
  // The selection moves along with A: ABCDE becomes BACDE and then BCADE. Delete therefore removes
  // A.
  Tap("Later", "Later");
  EXPECT_EQ(Letters(u"Tour"), "BCADE");
  Tap("Tools", "Delete", "Yes");
  EXPECT_EQ(Letters(u"Tour"), "BCDE");
}

TEST_F(Trips, RefusesToOptimizeThirteenWaypoints) {
  // Thirteen stops, one more than the limit that the message names.
  OpenWaypoints("ACBDEACBDEACB");
  Tap("Tools", "Shortest order");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("12")));
  EXPECT_EQ(Letters(u"Tour"), "ACBDEACBDEACB");
}

TEST_F(Trips, CreatesRenamesAndDeletesTrips) {
  WriteTrip(u"WORK", "AB");
  Open<CMyTripsDlg>();
  Tap("Work", "Tools", "Add");
  // Nonesuch has no slash in it and is refused as well, just as NONEXISTENT is not listed above.
  for (const char* name : {"../x", "a\\b", "Nonesuch"}) {
    Retype(name);
    Tap("Save");
    EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("cannot contain"))) << name;
    Tap("OK");
  }
  Retype("Spring");
  Tap("Save");
  user_.Screenshot("trips");
  // Adding Spring does not make it the current trip.
  EXPECT_EQ(GetCurrentTripName(), u"Work");

  Tap("Tools", "Edit");
  // Differs from Spring only in case, which still counts as the same name.
  Retype("SPRING");
  Tap("Save");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("already")));
  Tap("OK", "Tools", "Edit");
  Retype("Office");
  Tap("Save");
  EXPECT_THAT(ListTrips(), ElementsAre(u"Office", u"Spring"));
  EXPECT_EQ(Letters(u"Office"), "AB");

  Tap("Tools", "Delete", "Yes");
  EXPECT_THAT(ListTrips(), ElementsAre(u"Spring"));
  // Once the current trip is deleted the name falls back to the default, although Spring is still
  // there.
  EXPECT_EQ(GetCurrentTripName(), u"My Trips");
}

TEST_F(Trips, AWaypointLeavesItsTripOnlyOnceTheOtherHoldsIt) {
  // The folder blocks the file of that trip, so the waypoint cannot be written there and has to
  // stay in Tour.
  MakeFolder(TripPath(u"Blocked"));
  OpenWaypoints("ABC");
  const auto move_first_to = [&](std::string_view trip) {
    Tap("Tools", "Edit");
    user_.Screenshot("waypoint_form");
    Tap("Tour", "New trip...");
    user_.Type(trip);
    Tap("Save");
  };
  move_first_to("Blocked");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("not be saved")));
  Tap("OK");
  EXPECT_EQ(Letters(u"Tour"), "ABC");

  // An empty name stands for the default trip, My Trips.
  move_first_to("");
  EXPECT_EQ(Letters(u"Tour"), "BC");
  EXPECT_EQ(Letters(u"My Trips"), "A");
  EXPECT_TRUE(user_.Shows("My Trips: Stop A"));
}

TEST_F(Trips, AddingWithNoTripSelectedKeepsTheDefaultTripsWaypoints) {
  WriteTrip(u"My Trips", "AB");
  // No trip has this name, so none is selected when the dialog opens.
  SaveCurrentTripName(u"Gone");
  AddToHistory(Stop('G'));
  Open<CMyTripsDlg>();
  Tap("Waypoints", "OK");

  Tap("Tools", "Add");
  user_.Screenshot("waypoint_sources");
  Tap("Recent", "Cancel");
  EXPECT_EQ(Letters(u"My Trips"), "AB");

  Tap("Tools", "Add", "Recent", "Choose", "Save");
  user_.TapOk();
  // G is appended to the default trip; starting that trip anew would have lost A and B.
  EXPECT_EQ(Letters(u"My Trips"), "ABG");
}

TEST_F(Trips, ACloseFromOutsideEndsThePopupToo) {
  OpenWaypoints("AB");
  Tap("Tour: Stop A");
  user_.Screenshot("place_info");
  EXPECT_TRUE(user_.Shows("Details"));
  // One request must end both the popup and the dialog beneath it, without asking anything.
  user_.RequestClose();
  EXPECT_FALSE(user_.IsRunning());
  EXPECT_THAT(user_.TakeMessageBoxes(), IsEmpty());
  EXPECT_EQ(Letters(u"Tour"), "AB");
}

}  // namespace
}  // namespace wendomarix
