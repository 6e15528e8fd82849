/*
 * Drives the address search dialog as a user would, by tapping labels and typing, and checks the
 * messages, the input panel and the request left behind. A test opens the dialog, may pick another
 * order of fields, fills them in and ends with a command; the result and the destination are read
 * afterwards. Typing the beginning of a name is enough to choose it, so "hi" gives High Street.
 * State carries over between the steps of a test, so the order of taps matters.
 */
#include "place_fixture.h"
#include "places/address/address_search_dialog.h"
#include "records/record_files.h"

namespace wendomarix {
namespace {

class AddressSearch : public PlaceTest {
 protected:
  using Use = CAddressSearchDlg::Use;

  CAddressSearchDlg& OpenSearch(Use use = Use::kMain) { return Open<CAddressSearchDlg>(use, true); }
  void ChooseOrder(std::string_view order) {
    TapStripEnd(0);
    user_.Screenshot("address_orders");
    Tap(order);
  }
  // The tap empties the field, so the text replaces what was there: "or" followed by "hi" gives
  // High Street.
  void Enter(std::string_view field, std::string_view text) {
    Tap(field);
    user_.Type(text);
  }
  /// An intersection's two street fields have the same name.
  void EnterStreet(int number, std::string_view text) {
    // A label cannot tell the two fields apart, so the tap is placed by its distance from "City":
    // 55 for street 1 and 110 for street 2.
    constexpr int kFieldPitch = 55;
    user_.Tap(user_.Where("City").Centre() + Point{number * kFieldPitch, 0});
    user_.Type(text);
  }
  /// Whether the command shows that message for its time, with one beep, and leaves the dialog open.
  bool IsRefused(std::string_view command, std::string_view message) {
    const int beeps = user_.Beeps();
    Tap(command);
    // The message is looked at twice: 2 * kTapMs before its full duration it must still show, and
    // once the duration has passed it must be gone. The first answer has to be stored before time
    // moves on.
    user_.Advance(MessageStrip::kDurationMs - 2 * UiDriver::kTapMs);
    const bool shown = user_.Shows(message);
    user_.Advance(2 * UiDriver::kTapMs);
    return shown && !user_.Shows(message) && user_.Beeps() == beeps + 1 && user_.IsRunning();
  }
};

TEST_F(AddressSearch, FindsAHouseInEachOrder) {
  struct Case {
    std::string_view order, first, second_field, second;
    TextView kind, city, zip;
  };
  for (const Case& c : {Case{"", "b", "Street", "hi", u"City->Street", u"Brook", u""},
                        Case{"Street, city", "hi", "City", "b", u"Street->City", u"Brook", u""},
                        Case{"Postcode, street", "2", "Street", "hi", u"Zip->Street", u"", u"2000"},
                        Case{"Street, postcode", "hi", "Postcode", "2", u"Street->Zip", u"", u"2000"}}) {
    SCOPED_TRACE(c.order);
    OpenSearch();
    // An empty order keeps the one that the dialog opens with.
    if (!c.order.empty()) ChooseOrder(c.order);
    user_.Type(c.first);
    Enter(c.second_field, c.second);
    Enter("Number", "6");
    Tap("Navigate");
    ASSERT_EQ(Result(), PlaceResult::kNavigate);
    // The point is copied from the request itself, so this comparison cannot fail on it; the check
    // of the destination line covers the place instead.
    EXPECT_EQ(request_.destination, (AddressRecord{.kind = Text(c.kind),
                                                   .house_number = u"6",
                                                   .street = u"High Street",
                                                   .city = Text(c.city),
                                                   .zip = Text(c.zip),
                                                   .point = request_.destination.point}));
    EXPECT_EQ(DestinationLine(), map_.LinkBetween('D', 'E'));
    EXPECT_EQ(canvas_.HighlightSet(CMapCanvas::kStreetSet).GetCount(), 0);
  }
}

TEST_F(AddressSearch, RefusesAnAddressThatIsIncompleteOrOutOfRange) {
  OpenSearch();
  user_.Screenshot("address_cities");
  EXPECT_TRUE(IsRefused("Number", "Choose a street first"));
  Enter("Street", "or");
  EXPECT_TRUE(IsRefused("Number", "Address not found"));
  Enter("Street", "hi");
  Enter("Number", "99");
  EXPECT_TRUE(user_.Shows("(2 to 28)"));
  user_.Screenshot("address_house");
  EXPECT_TRUE(IsRefused("Navigate", "Address not found"));

  Enter("Number", "8");
  Tap("Number");
  EXPECT_TRUE(IsRefused("Navigate", "Enter a house number")) << "the emptied box must not keep its number";
  // In the new order a city must be chosen explicitly, although the steps above reached a street
  // without typing one.
  ChooseOrder("Street, city");
  EXPECT_TRUE(IsRefused("Navigate", "Choose a city first"));
}

TEST_F(AddressSearch, GoingBackKeepsTheAreaAndDropsTheHouse) {
  OpenSearch();
  ChooseOrder("Street, city");
  Enter("City", "b");
  Enter("Number", "6");
  // Navigating from the city field succeeds without a house number, whereas an emptied number box
  // is refused.
  Tap("City", "Navigate");
  EXPECT_EQ(request_.destination.city, u"Brook");
  EXPECT_EQ(request_.destination.house_number, u"");
}

TEST_F(AddressSearch, FindsWhereTwoStreetsCross) {
  OpenSearch();
  ChooseOrder("Intersection");
  EnterStreet(1, "hi");
  EnterStreet(2, "hi");
  EXPECT_TRUE(IsRefused("Navigate", "two different streets"));

  EnterStreet(2, "or");
  Tap("Tools");
  EXPECT_TRUE(IsRefused("Start from here", "No clear intersection"));
  // A refused start must leave the vehicle where it was.
  EXPECT_EQ(canvas_.View().vehicle, map_.At('A'));

  EnterStreet(2, "mü");
  Tap("Show");
  user_.Screenshot("address_crossing");
  Tap("Navigate");
  ASSERT_EQ(Result(), PlaceResult::kNavigate);
  EXPECT_EQ(request_.destination.street, u"High Street+Mühlweg");
  EXPECT_NEAR(request_.destination.point.point.longitude, map_.At('B').longitude, 5e-5);
}

TEST_F(AddressSearch, TheSearchButtonFiltersAndRestores) {
  OpenSearch();
  Enter("Street", "lane");
  // The button is hit by position, 8 above the top of the input panel.
  const Point button{230, InputPanelRect().top - 8};
  // The filter finds "lane" inside a name, not just at its beginning.
  user_.Tap(button);
  EXPECT_TRUE(user_.Shows("Ashford,Orchard Lane"));
  EXPECT_FALSE(user_.Shows("Mühlweg"));
  user_.Tap(button);
  EXPECT_TRUE(user_.Shows("Mühlweg"));
}

TEST_F(AddressSearch, FillsTheScreenUnderTheOrderMenu) {
  const CAddressSearchDlg& search = OpenSearch();
  Tap("Street", "Number");
  TapStripEnd(0);
  // The dialog must reach the bottom of the screen while the menu is open, leaving no bare strip
  // below it.
  EXPECT_GE(search.Bounds().bottom, ScreenClientArea().bottom);
  user_.PressKey(Key::kEscape);
  user_.TapPanelToggle();
  EXPECT_TRUE(IsInputPanelUp());
}

TEST_F(AddressSearch, PutsTheInputPanelBackAsTheUserHadIt) {
  CAddressSearchDlg& search = OpenSearch();
  Tap("Street", "Show");
  EXPECT_FALSE(IsInputPanelUp());
  user_.Screenshot("address_map");
  Tap("Show");
  EXPECT_TRUE(IsInputPanelUp());

  user_.TapPanelToggle();
  Tap("Tools");
  user_.Screenshot("address_streets");
  user_.PressKey(Key::kEscape);
  Tap("Number");
  user_.TapPanelToggle();
  EXPECT_TRUE(IsInputPanelUp());
  // The panel's state belongs to the field: raising it on Number does not undo the user's lowering
  // it on Street.
  Tap("Street");
  EXPECT_FALSE(IsInputPanelUp());

  TapStripEnd(1);
  user_.Screenshot("address_info");
  user_.PressKey(Key::kEnter);
  user_.TapPanelToggle();
  user_.TapOk();
  EXPECT_EQ(Result(), PlaceResult::kClosed);
  // The dialog object can still be read after it has closed, which other tests here rely on too.
  EXPECT_TRUE(search.IsSipShown());
}

TEST_F(AddressSearch, PicksARoadOnlyAtItsStreetAndOnlyBySet) {
  const CAddressSearchDlg& search = OpenSearch(Use::kPickRoad);
  user_.Screenshot("address_picker");
  EXPECT_TRUE(IsRefused("Choose", "Choose a street first"));
  Enter("Street", "or");
  Tap("Choose");
  EXPECT_EQ(Result(), PlaceResult::kPicked);
  EXPECT_EQ(search.Road().name, u"Ashford,Orchard Lane");

  OpenSearch(Use::kPickAddress);
  // Closing with OK picks nothing, even in a dialog opened for picking.
  user_.TapOk();
  EXPECT_EQ(Result(), PlaceResult::kClosed);
}

TEST_F(AddressSearch, HandsItsStreetToTheRoadsToAvoid) {
  const CAddressSearchDlg& search = OpenSearch();
  Enter("Street", "or");
  Tap("Tools", "Avoid road");
  EXPECT_TRUE(user_.Shows("Ashford,Orchard Lane"));
  // The request arrives while the roads to avoid are showing, and it must end the search as well.
  user_.RequestClose();
  EXPECT_EQ(Result(), PlaceResult::kClosed);
  EXPECT_TRUE(search.RoadsChanged());
}

TEST_F(AddressSearch, NavigatesToTheFavoriteChosenAfterAddingOne) {
  AppendAddressRecord(Place(u"Harbour", 'D', 'K'));
  OpenSearch();
  // The labels are tapped in turn: High Street is saved first, then the older Harbour is chosen,
  // so the destination must be Harbour's link and not the street just saved.
  Tap("Street", "Tools", "Add to favorites", "Save", "Harbour", "Navigate");
  EXPECT_EQ(Result(), PlaceResult::kNavigate);
  EXPECT_EQ(DestinationLine(), map_.LinkBetween('D', 'K'));
  // The new favorite goes to the front, ahead of the record appended earlier.
  EXPECT_EQ(LoadAddressRecords().records.front().street, u"High Street");
}

}  // namespace
}  // namespace wendomarix
