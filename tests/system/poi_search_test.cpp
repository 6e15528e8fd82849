/*
 * Searches for points of interest on a small map of its own with three fuel stations, a car park
 * and a charging station along one road. The fixture puts the vehicle at the west end, so the
 * distances and their order are known. Tests open the search from the Go to menu, pick categories
 * or classes, and read the result from the shown texts, the session's destination or the stored
 * records. The last test needs a map without points of interest and so does without the fixture.
 */
#include <gmock/gmock.h>

#include "foundation/interface/skin.h"
#include "places/poi/poi_units.h"
#include "places/trips/trip_files.h"
#include "platform/gui/screen.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "records/record_files.h"
#include "support/navigator.h"
#include "support/test_map.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Launches before each test and then sets kilometres and the starting place, both of which belong
// to the running program.
class PoiSearch : public testing::Test {
 protected:
  void SetUp() override {
    user_.LaunchAndAgree();
    user_.Canvas().View().units = DistanceUnits::kKilometres;
    user_.StartFrom(map_.At('A'));
  }

  void OpenSearch() {
    user_.Choose({"Go to", "Places"});
    // Time for the search screen to finish opening before its rows are looked up.
    user_.Advance(1200);
  }
  void ListFuel() {
    OpenSearch();
    // A tap this far left opens the category without ticking it. The boxes for ticks begin further
    // right.
    user_.Tap(Point{10, RowOf("Car")});
    user_.Choose({"Fuel", "Items"});
  }
  int RowOf(std::string_view text) const { return user_.Where(text).Centre().y; }
  // Counts rows from 0 under the title bar and taps 10 pixels into the row near the right edge,
  // where its button is. Row 0 is tapped at the height of the title bar plus 10.
  void TapStripEnd(int row) { user_.Tap(Point{230, kTitleBarHeight + row * GetStdControlHeight() + 10}); }

  /// The rows of the list, by their first words.
  std::vector<std::string> Stations() const {
    std::vector<std::string> names;
    for (const std::string& text : user_.Texts()) {
      // "Zenith Oil, Long Road" gives "Zenith". Texts without " Oil" are skipped, so the car park
      // and the charging station never appear here.
      if (const std::size_t end = text.find(" Oil"); end != std::string::npos) names.push_back(text.substr(0, end));
    }
    // The strip above the list repeats one station and comes first among the texts. Erasing from
    // an empty vector is undefined, hence the check.
    if (!names.empty()) names.erase(names.begin());  // The info strip's.
    return names;
  }
  std::vector<Text> ShownClasses() const {
    const CPoiDatabase& pois = *user_.Canvas().GetPoiDatabase();
    // One mark for each class, in the order of ListClasses, so an index into one is good for the
    // other. Any value but 0 means shown.
    const std::vector<std::uint8_t> marks = pois.LoadPoiIni();
    std::vector<Text> names;
    for (std::size_t index = 0; index < marks.size(); ++index) {
      if (marks[index] != 0) names.push_back(pois.ListClasses()[index].kind_name);
    }
    return names;
  }
  const AddressRecord& Destination() const { return user_.Session().request.destination; }

  // Fifteen kilometres of road, with the vehicle at its west end.
  const TestMap map_{R"(
       z p c       m                                            s
     A-----------------B-----------------C---------------------------D
                                                              T     )",
                     {{"ABCD", Named(kPrimary, "Long Road")}},
                     {{'z', Amenity("fuel", "Zenith Oil").With("phone", "555-0100")},
                      {'m', Amenity("fuel", "Mid Oil")},
                      {'s', Amenity("fuel", "Star Oil")},
                      {'p', Amenity("parking", "Long Stay")},
                      {'c', Amenity("charging_station", "Volts")},
                      {'T', Town("Eastham")}},
                     {.metres_per_character = 240}};
  // Has to follow map_, since members are set up in the order they are declared and this one needs
  // the map's folder.
  Navigator user_{map_.Folder()};
};

TEST_F(PoiSearch, ListsByDistanceOrNameAndNavigates) {
  ListFuel();
  user_.Screenshot("poi_results");
  EXPECT_THAT(Stations(), ElementsAre("Zenith", "Mid", "Star"));
  // Distances are rounded up: Mid lies 14 characters of 240 m from A, which is 3.36 km and reads 4
  // km.
  EXPECT_THAT(user_.Texts(), testing::IsSupersetOf({"1 km", "4 km", "14 km"}));
  // Switches the list from distance order to name order.
  TapStripEnd(0);
  user_.Choose({"Categories", "Items"});
  EXPECT_THAT(Stations(), ElementsAre("Mid", "Star", "Zenith")) << "the same search keeps its order";
  TapStripEnd(1);
  EXPECT_TRUE(user_.Shows("555-0100"));
  user_.TapOk();

  // Zenith was first by distance and is now last by name, yet it is still the chosen one. The
  // choice belongs to the place and not to the row.
  user_.Choose({"Navigate"});
  EXPECT_TRUE(user_.Session().HasManeuvers());
  EXPECT_EQ(Destination().kind, u"Poi...");
  EXPECT_TRUE(Destination().name.starts_with(u"Zenith Oil"));
  EXPECT_TRUE(Destination().note.ends_with(u"555-0100"));
  EXPECT_EQ(LoadHistory().records.size(), 1);
}

TEST_F(PoiSearch, TypingFindsARowInDistanceOrderAndAFilterSurvivesSorting) {
  ListFuel();
  user_.TapPanelToggle();
  user_.Type("t");
  user_.Screenshot("poi_typing");
  user_.Tap(Point{230, InputPanelRect().top - 10});
  TapStripEnd(0);
  // Only Star and Zenith contain a "t". By distance Zenith would come first, so this order shows
  // that sorting by name kept the filter.
  EXPECT_THAT(Stations(), ElementsAre("Star", "Zenith"));
  user_.Choose({"Items"});
  TapStripEnd(0);
  user_.Choose({"Star Oil"});
  // Typing moves the choice from Star to the row that begins with these letters, and Navigate then
  // takes that one.
  user_.Type("ze");
  user_.Choose({"Navigate"});
  EXPECT_TRUE(Destination().name.starts_with(u"Zenith"));
}

TEST_F(PoiSearch, SearchesWithinARadiusOfAPickedPlace) {
  // Stored before the search opens, so that it is among the favorites when a place is picked.
  AppendAddressRecord({.name = u"Depot", .point = user_.Session().request.LocatePoint(map_.At('D'))});
  ListFuel();
  user_.Choose({"Tools", "Search area", "80 km", "5 km"});
  // Cancelling the picker must bring back "Current location", which the next step taps.
  user_.Choose({"Current location", "Recent", "Choose place", "Cancel"});
  user_.Screenshot("poi_area");
  user_.Choose({"Current location", "Favorites", "Choose place", "Items", "Choose"});
  // Five kilometres around D at the east end reach only Star. Around the vehicle at the west end
  // they reach the other two.
  EXPECT_THAT(Stations(), ElementsAre("Star"));

  user_.Choose({"Tools", "Search area", "Favorites", "Current location"});
  user_.TapOk();
  EXPECT_THAT(Stations(), ElementsAre("Zenith", "Mid"));
  // Three miles are 4828 m. The margin of 15 m leaves room for rounding to whole dots.
  EXPECT_NEAR(RadiusToDots(3, user_.Canvas(), DistanceUnits::kMiles) * user_.Canvas().GetMetersPerDot(), 4828, 15);
}

TEST_F(PoiSearch, ADoubleTapOnAnIconChoosesItsPlace) {
  OpenSearch();
  user_.Choose({"Car", "Items", "Show"});
  user_.PressKey(Key::kDown, 3);
  user_.Advance(Navigator::kTickMs);
  user_.Screenshot("poi_map");
  // GeoToScreen counts from the corner of the map's view, which here begins below the title bar
  // and two rows of controls, one pixel in. Taps count from the corner of the window, so the two
  // are added.
  const Point origin{1, kTitleBarHeight + 2 * GetStdControlHeight() + 1};
  const ScreenPosition icon = user_.Canvas().GeoToScreen(map_.At('c')).value();
  ASSERT_TRUE(icon.in_view);
  user_.Tap(origin + icon.point);
  // No time passes between the two taps, which makes them a double tap.
  user_.Tap(origin + icon.point);
  user_.Choose({"Navigate"});
  EXPECT_TRUE(Destination().name.starts_with(u"Volts"));
}

TEST_F(PoiSearch, TheTicksChooseWhatTheMapShows) {
  constexpr int kCategoryBox = 24;
  constexpr int kClassBox = 42;
  OpenSearch();
  user_.Tap(Point{10, RowOf("Car")});
  user_.Tap(Point{kClassBox, RowOf("Fuel")});
  user_.Tap(Point{kClassBox, RowOf("Charging station")});
  user_.Screenshot("poi_categories");
  user_.TapOk();
  // Fuel was ticked at the start and its tap cleared it, while the tap on Charging station set
  // that one. Railway station and Hospital belong to other categories and stay as they were.
  EXPECT_THAT(ShownClasses(), UnorderedElementsAre(u"Charging station", u"Railway station", u"Hospital"));

  OpenSearch();
  user_.Tap(Point{kCategoryBox, RowOf("Car")});
  // The category is only partly ticked at first. Two taps on its own box leave all four of its
  // classes ticked.
  user_.Tap(Point{kCategoryBox, RowOf("Car")});
  user_.TapOk();
  EXPECT_THAT(ShownClasses(), UnorderedElementsAre(u"Fuel", u"Parking", u"Charging station", u"Car repair",
                                                   u"Railway station", u"Hospital"));
}

TEST_F(PoiSearch, AsAPickerItGivesAPlaceOnlyWhenOneIsChosen) {
  CreateTrip(u"Tour");
  user_.Choose({"Go to", "Trips", "Tour", "Waypoints"});
  user_.PressKey(Key::kEnter);  // The trip is said to be empty.
  // Leaving by Cancel, and below by OK with nothing chosen, must add nothing. The trip is checked
  // at the end to hold exactly one record, so an entry from either of them would show.
  user_.Choose({"Tools", "Add", "Places", "Car", "Items", "Cancel"});
  user_.Choose({"Tools", "Add", "Places"});
  user_.TapOk();
  user_.Choose({"Tools", "Add", "Places", "Car", "Items", "Mid Oil"});
  user_.Screenshot("poi_picker");
  user_.Choose({"Choose", "Save"});
  user_.TapOk();
  EXPECT_THAT(LoadAddressRecords(TripPath(u"Tour")).records,
              ElementsAre(testing::Field(&AddressRecord::name, u"Mid Oil, Long Road")));
}

TEST(PoiSearchWithoutPois, OnlySaysSo) {
  const TestMap map("A----B", {{"AB", kPrimary}});
  // Must come before the launch, since the file is looked for when the map is loaded.
  RemoveFile(map.PoiPath());
  Navigator user(map.Folder());
  user.LaunchAndAgree();
  user.Choose({"Go to", "Places"});
  user.Screenshot("poi_none");
  EXPECT_TRUE(user.Shows("no points of interest"));
  user.TapOk();
  EXPECT_TRUE(user.Shows("Go to"));
}

}  // namespace
}  // namespace wendomarix
