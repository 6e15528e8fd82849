/*
 * Tests the scrolling list with rows of its own and with streets whose names it fetches on demand.
 * The fixture puts a list on an empty page and counts its notices and the names it asks for. A
 * test fills the list, works it by taps, keys or drags, and then checks the selection, the counts
 * or the texts on the screen.
 */
#include "ui/list/scroll_list.h"

#include <gmock/gmock.h>

#include <numeric>

#include "foundation/interface/fonts.h"
#include "platform/os/format.h"
#include "widget_fixture.h"

namespace wendomarix {
namespace {

using ::testing::Contains;
using ::testing::Not;

class ScrollList : public WidgetTest {
 protected:
  void Create(ListMode mode) {
    // The ten spare pixels are too few for a seventh row, so the list has something to trim.
    list.Create(
        page, {0, 0, 240, 6 * row_height + 10}, [this] { ++notices; }, mode);
    list.SetFocus();
  }
  void Fill(const std::vector<Text>& texts) {
    Create(ListMode::kStrings);
    // Ids follow the rows accepted: an empty text is refused and uses none up. Lake, an empty
    // text, Main and Maple give 100, 101 and 102.
    for (const Text& text : texts) list.AddStringItem(list.GetCount() + 100, text, CScrollList::IfEmpty::kRefuse);
    list.UpdateScrollRange();
    list.SelectFirst();
    user.Advance(0);
  }
  void FillStreets(int count) {
    Create(ListMode::kStreets);
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    const auto name = [this](int id) {
      ++texts_fetched;
      // The zeros keep the names in the order of their ids, which a search by bisection relies on.
      return FormatText("Street {:06}", id);
    };
    list.FillStreetIds(ids, {name, [name](int id) { return StreetRowTexts{name(id), u"N"}; }});
    user.Advance(0);
  }

  const int row_height = GetMainFont()->Height() + 1;
  CScrollList list;
  int notices = 0;
  int texts_fetched = 0;
};

TEST_F(ScrollList, HoldsWholeRowsAndSelectsTheOneTapped) {
  Fill({u"Lake", u"", u"Main", u"Maple"});
  EXPECT_EQ(list.GetWindowHeight(), 6 * row_height + 1);
  EXPECT_EQ(notices, 1);
  user.Tap("Maple");
  user.Tap("Maple");
  user.Tap(list.ToScreen({20, 5 * row_height}));
  EXPECT_EQ(list.GetSelectedId(), 102);
  // One notice came from filling and one from the first tap on Maple. The second tap and the one
  // below the last row add none.
  EXPECT_EQ(notices, 2);
  list.Resize(list.Bounds());
  EXPECT_EQ(list.GetWindowHeight(), 6 * row_height);
}

TEST_F(ScrollList, ReadsOnlyTheRowsThatItShowsOrBisects) {
  FillStreets(100'000);
  EXPECT_EQ(texts_fetched, 6);
  // About 17 halvings find the first of 100,000 names with this prefix, 076500, so fewer than 50
  // fetches are enough.
  EXPECT_TRUE(list.SelectPrefix(u"street 0765"));
  EXPECT_EQ(list.GetSelectedIndex(), 76'500);
  EXPECT_LT(texts_fetched, 50);
  list.SelectLast();
  user.Advance(0);
  EXPECT_TRUE(user.Shows("Street 099994")) << "the last page is full";
  user.Screenshot("list-streets");
}

TEST_F(ScrollList, AHeldKeySpeedsUpAndTheThumbSelectsByShare) {
  FillStreets(101);
  user.PressKey(Key::kDown, 11);
  // Nine presses move by one row and the last two by two, which makes 13.
  EXPECT_EQ(list.GetSelectedIndex(), 9 + 2 + 2);
  user.PressKey(Key::kUp, 400);
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  const Rect bounds = list.ScreenBounds();
  user.Drag({bounds.right - 6, bounds.top + 24}, {bounds.right - 6, bounds.Centre().y});
  // Rows 0 to 100 make 50 the middle one.
  EXPECT_NEAR(*list.GetSelectedIndex(), 50, 1);
}

TEST_F(ScrollList, JumpsBetweenInitialsAndShowsEach) {
  list.row_numbers = true;
  Fill({u"Lake", u"main", u"Maple", u"Market", u"Oak"});
  EXPECT_EQ(list.FindPrefix(u"MA"), 1);
  user.Send({.kind = InputEvent::Kind::kKeyDown, .key = Key::kRight});
  EXPECT_THAT(user.Texts(), Contains("M"));
  user.Screenshot("list-letter");
  user.Advance(600);
  EXPECT_THAT(user.Texts(), Not(Contains("M")));
  // Right goes from the M names to Oak and then wraps round to Lake. Left wraps back to Oak, then
  // stops at the first M name, 1, and not at 3.
  for (const auto& [key, index] : {std::pair{Key::kRight, 4}, {Key::kRight, 0}, {Key::kLeft, 4}, {Key::kLeft, 1}}) {
    user.PressKey(key);
    EXPECT_EQ(list.GetSelectedIndex(), index);
  }
}

TEST_F(ScrollList, FiltersAndKeepsTheSelection) {
  Fill({u"Lake Rd", u"Main St", u"Oak Lane", u"Stanley Rd", u"West Ave"});
  list.SelectId(103);
  EXPECT_TRUE(list.Filter(u"st"));
  // The filter ignores case and matches inside words: Main St, Stanley Rd and West Ave.
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetSelectedText(), u"Stanley Rd");
  list.RestoreFilter(list.GetSelectedId());
  EXPECT_EQ(list.GetSelectedIndex(), 3);
  // A filter that matches nothing is refused, and the rows stay.
  EXPECT_FALSE(list.Filter(u"xyz"));
  EXPECT_EQ(list.GetCount(), 5);
  list.FillNames({{1, u"For another mode"}});
  EXPECT_EQ(list.GetSelectedId(), std::nullopt);
}

TEST(DistanceColumn, RoundsSmallDistancesUpAndDropsTheUnitOfLargeOnes) {
  // Even an exact 2.0 goes up to 3, while 9.4 is rounded to the nearest, 9. At 100 the unit is
  // dropped.
  for (const auto& [distance, text] : {std::pair{2.0, u"3 km"}, {8.95, u"9 km"}, {9.4, u"9 km"}, {99.6, u"100"}})
    EXPECT_EQ(DistanceColumnText(distance, u" km"), text);
}

}  // namespace
}  // namespace wendomarix
