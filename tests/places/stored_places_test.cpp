/*
 * Tests the two dialogs for stored places, favorites in their categories and recent destinations.
 * The fixture writes places to the files first, a test then taps its way through a dialog, and the
 * files are read again to see which places they hold and in what order. That order differs from
 * the one on screen, which is why both are checked. Failed writes are provoked by putting a folder
 * where a file belongs.
 */
#include "foundation/settings/folders.h"
#include "place_fixture.h"
#include "places/favorites/category_files.h"
#include "places/favorites/favorites_dialog.h"
#include "places/recent/history_dialog.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<Text> Names(const AddressRecordList& list) {
  std::vector<Text> names;
  for (const AddressRecord& record : list.records) names.push_back(record.name);
  return names;
}

std::vector<Text> NamesIn(TextView category) { return Names(LoadAddressRecords(CategoryRecordsPath(category))); }

class Favorites : public PlaceTest {
 protected:
  using Use = CFavoritesDlg::Use;

  Favorites() {
    // The file keeps this order, with Zoo last, and the tests below count on it.
    for (const AddressRecord& place : {Place(u"mill", 'G', 'B'), Place(u"Harbour", 'D', 'K'), Place(u"Zoo", 'H', 'I')})
      AppendAddressRecord(place);
  }

  // The tick box is at the left edge, at the height of the category's name.
  void Tick(std::string_view category) { user_.Tap(Point{10, user_.Where(category).Centre().y}); }
  // One pixel is enough to tell the icons apart here.
  static Pixel IconColor(TextView category) { return LoadCategoryIcon(category).Row(0)[0]; }
};

TEST_F(Favorites, AreSortedAndTheOneDrivenToGoesLastInItsFile) {
  Open<CFavoritesDlg>(Use::kBrowse);
  // Navigate has no place to go to while the categories are listed, so the dialog stays open and
  // Items still works.
  Tap("Navigate", "Items");
  user_.Screenshot("favorites_items");
  // The list ignores case: Harbour, mill, Zoo, although mill comes first in the file.
  EXPECT_TRUE(user_.Shows("My Favorites: Harbour"));
  Tap("mill", "Show");
  user_.Screenshot("favorites_map");
  Tap("Navigate");
  EXPECT_EQ(Result(), PlaceResult::kNavigate);
  EXPECT_EQ(DestinationLine(), map_.LinkBetween('G', 'B'));
  // Driving to mill moves its record to the end of the file and leaves the other two in their
  // order.
  EXPECT_THAT(NamesIn(u"My Favorites"), ElementsAre(u"Harbour", u"Zoo", u"mill"));
}

TEST_F(Favorites, CancellingTheFormOfANewOneRemovesIt) {
  // The form takes the last record of the file for the new favorite, so the place must be appended
  // before the dialog opens. Here that is Zoo, which Cancel removes.
  Open<CFavoritesDlg>(Use::kNameNewFavorite);
  user_.Screenshot("favorites_form");
  Tap("Cancel");
  EXPECT_EQ(Result(), PlaceResult::kClosed);
  EXPECT_THAT(NamesIn(u"My Favorites"), ElementsAre(u"mill", u"Harbour"));
}

TEST_F(Favorites, ANewCategoryTakesThePlaceAndKeepsItsTick) {
  Open<CFavoritesDlg>(Use::kNameNewFavorite);
  Tap("My Favorites", "New category...", ">>");
  user_.Type("../x");
  Tap("Save");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("slash")));
  user_.PressKey(Key::kEnter);
  // The refused name is still in the box and has to be cleared first.
  Retype("days out");
  user_.Screenshot("favorites_new_category");
  Tap("Save", "Categories");
  // The name was typed as "days out" but is listed with a capital.
  Tick("Days out");
  user_.Screenshot("favorites_categories");
  user_.TapOk();

  EXPECT_THAT(NamesIn(u"My Favorites"), ElementsAre(u"mill", u"Harbour"));
  EXPECT_THAT(NamesIn(u"Days out"), ElementsAre(u"Zoo"));
  EXPECT_THAT(ReadShownCategories(), ElementsAre(u"Days out"));
}

TEST_F(Favorites, CancellingANewCategoryReturnsToThePlaceInItsOwn) {
  Open<CFavoritesDlg>(Use::kNameNewFavorite);
  // The letter is added to the name in the form, making Zoos. It must survive the detour to the
  // new category, while Parks must never be created.
  user_.Type("s");
  Tap("My Favorites", "New category...");
  user_.Type("Parks");
  Tap("Cancel", "Save");
  user_.TapOk();
  EXPECT_THAT(*ListCategories(), ElementsAre(u"My Favorites"));
  EXPECT_THAT(NamesIn(u"My Favorites"), ElementsAre(u"mill", u"Harbour", u"Zoos"));
}

TEST_F(Favorites, APlaceStaysWhereItIsWhenItCannotBeMoved) {
  // The folder has the name of a category file, so Blocked is offered as a category but cannot be
  // written to.
  MakeFolder(CategoryRecordsPath(u"Blocked"));
  Open<CFavoritesDlg>(Use::kNameNewFavorite);
  Tap("My Favorites", "Blocked", "Save");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("could not be saved")));
  user_.PressKey(Key::kEnter);
  user_.TapOk();
  // Zoo must neither vanish nor change its position when the move fails.
  EXPECT_THAT(NamesIn(u"My Favorites"), ElementsAre(u"mill", u"Harbour", u"Zoo"));
}

TEST_F(Favorites, ACategoryIsRenamedButNeverOverAnother) {
  AppendAddressRecord(Place(u"Inn", 'A', 'B'), CategoryRecordsPath(u"my places"));
  AppendAddressRecord(Place(u"Desk", 'B', 'C'), CategoryRecordsPath(u"WORK"));
  const Pixel default_color = IconColor(u"My Favorites");
  Open<CFavoritesDlg>(Use::kBrowse);
  // Both names are in use in another case, as Work and My Favorites, and must be refused all the
  // same.
  for (const std::string_view taken : {"work", "my favorites"}) {
    Tap("My places", "Tools", "Edit");
    Retype(taken);
    Tap("Save");
    EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("already"))) << taken;
    user_.PressKey(Key::kEnter);
    // The form saves an icon along with the name, so a refusal must not leave that icon with the
    // category that owns the name.
    EXPECT_EQ(IconColor(FromUtf8(taken)), default_color);
  }
  // My places is still selected after the refusals, so it is the one that becomes Pubs and brings
  // Inn along.
  Tap("Tools", "Edit");
  Retype("Pubs");
  Tap("Save");
  EXPECT_THAT(*ListCategories(), ElementsAre(u"My Favorites", u"Pubs", u"Work"));
  EXPECT_THAT(NamesIn(u"Pubs"), ElementsAre(u"Inn"));
  EXPECT_NE(IconColor(u"Pubs"), default_color);
}

TEST_F(Favorites, DeletingAsksFirstAndSparesTheDefaultCategory) {
  AppendAddressRecord(Place(u"Desk", 'B', 'C'), CategoryRecordsPath(u"Work"));
  Open<CFavoritesDlg>(Use::kBrowse);
  // The default category is selected at the start; Delete does not even ask there.
  Tap("Tools", "Delete");
  EXPECT_THAT(user_.TakeMessageBoxes(), IsEmpty());
  Tap("Work", "Tools", "Delete", "Yes");
  // No must keep Harbour, the first in the list; only Zoo goes.
  Tap("Items", "Tools", "Delete", "No", "Zoo", "Tools", "Delete", "Yes");
  user_.TapOk();
  EXPECT_THAT(*ListCategories(), ElementsAre(u"My Favorites"));
  EXPECT_THAT(NamesIn(u"My Favorites"), ElementsAre(u"mill", u"Harbour"));
}

TEST_F(Favorites, APickerPicksOnlyAPlaceThatIsShownAndConfirmed) {
  Open<CFavoritesDlg>(Use::kPick);
  // No place is shown yet, only categories, so OK merely closes the dialog.
  user_.TapOk();
  EXPECT_EQ(Result(), PlaceResult::kClosed);

  Open<CFavoritesDlg>(Use::kPick);
  Tap("Items");
  // A place is selected by now, but a close from outside does not confirm it.
  user_.RequestClose();
  EXPECT_EQ(Result(), PlaceResult::kClosed);

  Open<CFavoritesDlg>(Use::kPick);
  Tap("Items");
  user_.TapOk();
  EXPECT_EQ(Result(), PlaceResult::kPicked);
  // The picker starts on mill, the first in the file, whereas browsing starts on Harbour, the
  // first by name.
  EXPECT_EQ(request_.destination.name, u"mill");
}

using RecentDestinations = PlaceTest;

TEST_F(RecentDestinations, TheOneDrivenToChangesPlacesWithTheFirst) {
  for (const AddressRecord& place :
       {Place(u"Dock", 'D', 'K'), Place(u"Court", 'H', 'I'), Place(u"Barn", 'B', 'C'), Place(u"Abbey", 'A', 'B')})
    AddToHistory(place);
  Open<CHistoryDlg>(PlaceMode::kMain);
  Tap("Dock");
  user_.Screenshot("recent");
  Tap("Navigate");
  EXPECT_EQ(Result(), PlaceResult::kNavigate);
  // The newest comes first, so the list was Abbey, Barn, Court, Dock. Dock and Abbey swap, and the
  // two between them stay.
  EXPECT_THAT(Names(LoadHistory()), ElementsAre(u"Dock", u"Barn", u"Court", u"Abbey"));
}

TEST_F(RecentDestinations, TheStoredLineIsNeverTrusted) {
  AddressRecord dock = Place(u"Dock", 'D', 'K');
  // The point still lies on DK, only the line number is false. The dialog has to find the line
  // again from the point.
  dock.point.position.line = map_.LinkBetween('A', 'B');
  AddToHistory(dock);
  Open<CHistoryDlg>(PlaceMode::kMain);
  Tap("Show", "Tools", "Start from here");
  user_.Screenshot("recent_map");
  EXPECT_EQ(request_.origin.position.line, map_.LinkBetween('D', 'K'));
  Tap("Navigate");
  EXPECT_EQ(DestinationLine(), map_.LinkBetween('D', 'K'));
}

TEST_F(RecentDestinations, APlaceThatIsNotStoredDoesNotOpenTheFavorites) {
  AddToHistory(Place(u"Dock", 'D', 'K'));
  // Added last, so it is at the top and selected when the list opens. Its point lies far from the
  // roads of this map.
  AddToHistory({.name = u"Abroad", .point = {.located = true, .point = {30, 20}, .road_point = {30, 20}}});
  // The path must be free before a folder can take it, and that folder then makes the save fail.
  RemoveFile(CurrentFavoritesPath());
  MakeFolder(CurrentFavoritesPath());
  Open<CHistoryDlg>(PlaceMode::kMain);
  Tap("Tools", "Add to favorites");
  EXPECT_TRUE(user_.Shows("no road near"));
  user_.PressKey(Key::kEnter);

  Tap("Dock", "Tools", "Add to favorites");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("could not be saved")));
  user_.PressKey(Key::kEnter);
  // Seeing Abroad means the recent list is still open and the favorites did not replace it.
  EXPECT_TRUE(user_.Shows("Abroad"));
}

}  // namespace
}  // namespace wendomarix
