/*
 * Checks how contacts are turned into text and search terms, and then walks the contacts dialog
 * from the list through a contact's addresses to the map, the editor and the favorites. The dialog
 * tests share one file of three cards, which the fixture writes and Cards reads back to prove what
 * an edit did or did not change. Their addresses are chosen against the two-town map: two can be
 * found on it, the third cannot.
 */
#include "foundation/settings/folders.h"
#include "place_fixture.h"
#include "places/contacts/contact_texts.h"
#include "places/contacts/contacts_dialog.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "records/record_files.h"
#include "support/sample_cards.h"

namespace wendomarix {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

TEST(ContactTexts, JoinWhatIsThere) {
  EXPECT_EQ(DisplayName({}), u"Unnamed contact");
  EXPECT_EQ(DisplayName({.last = u"Lee", .suffix = u"Jr"}), u"Lee Jr");
  // The fields stand in the order city, street, country, zip, state. The blanks around the street
  // must be trimmed away.
  const ContactAddress full{u"City", u" 1 Road ", u"Land", u"123", u"State"};
  EXPECT_EQ(FormatAddress(full), u"1 Road, City,\r\n123,\r\nState, Land.");
  // The edited form differs only in the blank that it keeps before each line break.
  EXPECT_EQ(FormatEditedAddress(full), u"1 Road, City, \r\n123, \r\nState, Land.");
  // With no second line to follow, the text still ends in a line break, after the full stop.
  EXPECT_EQ(FormatAddress({.city = u"City", .street = u"Road"}), u"Road, City.\r\n");
  EXPECT_EQ(FormatAddress({.city = u" "}), u"");
}

TEST(ContactTexts, CleanTheStreetForTheSearch) {
  // Street words are cut out even inside other words: "EAST. STREETLY 3B" loses "ST." and "STREET"
  // and becomes "EA LY 3B". A number at the end is also given as the house and stays in the
  // street, while one in front, such as 1200, is not taken for a house.
  for (const auto& [typed, street, house] : {std::array<TextView, 3>{u"1200 Main Street", u"1200 MAIN", u""},
                                             {u"Hauptstrasse 12", u"HAUPTSTRASSE 12", u"12"},
                                             {u"East. Streetly 3b ", u"EA LY 3B", u"3B"},
                                             {u"St.", u"", u""}}) {
    const TypedAddress address = ToTypedAddress({.street = Text(typed)});
    EXPECT_EQ(address.street, street);
    EXPECT_EQ(address.house, house);
  }
}

class Contacts : public PlaceTest {
 protected:
  // The address of Adams stops after the city, and that of Zane has no type, so it is listed under
  // Other. The lower-case "young" must still sort between Adams and Zane, and the second END:VCARD
  // at the end closes no card.
  static constexpr std::string_view kCards =
      "BEGIN:VCARD\nN:young;Tom\nADR;TYPE=work:;;Mühlweg 5;Ashford;Kent;1000;UK\nEND:VCARD\n"
      "BEGIN:VCARD\nN:Adams;Sue\nADR;TYPE=home:;;10 High Street;Brook\nEND:VCARD\n"
      "BEGIN:VCARD\nN:Zane;Tommy\nADR:;;1 Xyz;Qqqqqqq\nEND:VCARD\nEND:VCARD\n";

  // Members are initialised before this body runs, so store_ is opened while cards.vcf does not
  // exist yet. The cards must therefore be read later than ContactStore::Open.
  Contacts() { tree_.Write(file_, kCards); }
  // Open takes its arguments by value, so std::ref is needed to hand the dialog store_ itself.
  CContactsDlg& OpenContacts() { return Open<CContactsDlg>(std::ref(store_)); }
  std::string Cards() const { return std::string(ByteView(ReadWholeFile(file_).value()).Chars()); }
  void SaveCity(std::string_view old_city, std::string_view city) {
    Tap("Tools", "Edit");
    user_.Advance(1000);
    user_.Screenshot("contact_editor");
    Tap(old_city);
    // The caret goes to the end first, because Backspace deletes only what is before it. Twenty
    // presses clear a city of up to 20 letters.
    user_.PressKey(Key::kRight, 20);
    user_.PressKey(Key::kBackspace, 20);
    user_.Type(city);
    Tap("Save");
  }

  const Path file_ = GetContactsFolder() / "cards.vcf";
  ContactStore store_ = ContactStore::Open(GetContactsFolder()).value();
};

TEST_F(Contacts, NavigatesToAHouseUnderTheContactsName) {
  OpenContacts();
  user_.Screenshot("contacts");
  Tap("Address");
  user_.Screenshot("contact_addresses");
  Tap("On map");
  user_.Screenshot("contact_matches");
  EXPECT_TRUE(user_.Shows("#10"));
  Tap("Show");
  user_.Screenshot("contact_map");
  Tap("Navigate");
  EXPECT_EQ(Result(), PlaceResult::kNavigate);
  // Number 10 is house n in Brook, on DE. Ashford has a High Street too, so the town has to
  // decide.
  EXPECT_EQ(DestinationLine(), map_.LinkBetween('D', 'E'));
  EXPECT_EQ(request_.destination.name, u"Adams Sue");
  EXPECT_EQ(request_.destination.street, u"");
}

TEST_F(Contacts, AFavoriteGetsThePreselectedAddress) {
  OpenContacts();
  // Typing y moves from Adams, the first in the list, to young Tom.
  user_.Type("y");
  Tap("Address", "On map", "Tools", "Add to favorites", "Save");
  user_.TapOk();
  EXPECT_EQ(Result(), PlaceResult::kClosed);
  const AddressRecord added = LoadAddressRecords().records.at(0);
  EXPECT_THAT((std::array{added.name, added.street, added.city, added.zip, added.state, added.country}),
              ElementsAre(u"young Tom", u"Mühlweg 5", u"Ashford", u"1000", u"Kent", u"UK"));
  // Number 5 is house f, below B, so the place lies on BI and not on GB, the other part of the
  // same street.
  EXPECT_EQ(added.point.position.line, map_.LinkBetween('B', 'I'));
}

TEST_F(Contacts, TheFilterHoldsUntilTheTabIsTappedAndThePanelIsRemembered) {
  OpenContacts();
  user_.Advance(1500);
  user_.Type("tom");
  // A tap just above the input panel must not lift the filter; only the tab does.
  user_.Tap(Point{230, InputPanelRect().top - 10});
  EXPECT_FALSE(user_.Shows("Adams"));
  EXPECT_THAT(user_.Texts(), IsSupersetOf({"young Tom", "Zane Tommy"}));
  Tap("Contacts");
  EXPECT_TRUE(user_.Shows("Adams"));
  user_.TapPanelToggle();
  user_.TapOk();
  EXPECT_FALSE(CIniSettings().GetSavedSipState());
}

TEST_F(Contacts, TellsOfAnAddressThatIsEmptyOrNotOnTheMap) {
  OpenContacts();
  // The only address of Zane is the one under Other, so Home has nothing to search for.
  Tap("Zane Tommy", "Address", "Home", "On map");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("empty")));
  user_.PressKey(Key::kEnter);
  Tap("Other", "On map");
  user_.Screenshot("contact_not_found");
  EXPECT_TRUE(user_.Shows("Zane Tommy's address"));
  Tap("Contacts", "Address");
  user_.TapOk();
  EXPECT_EQ(Result(), PlaceResult::kClosed);
}

TEST_F(Contacts, AnEditIsSavedAndSearchedUnlessTheCardIsGone) {
  OpenContacts();
  Tap("Address");
  SaveCity("Brook", "Ashford");
  // Saving writes out the whole address: the region, zip and country that the card left out become
  // empty fields, hence the three semicolons. The rest of the file must stay as it was, byte for
  // byte.
  const Text expected = ReplaceAll(FromUtf8(kCards), u"Street;Brook", u"Street;Ashford;;;");
  EXPECT_EQ(Cards(), ToUtf8(expected));

  // With its file gone the card cannot be written, so the new city is dropped and the search below
  // still uses Ashford.
  RemoveFile(file_);
  SaveCity("Ashford", "Elsewhere");
  EXPECT_THAT(user_.TakeMessageBoxes(), ElementsAre(HasSubstr("could not be saved")));
  user_.PressKey(Key::kEnter);
  EXPECT_FALSE(user_.Shows("Elsewhere"));
  Tap("On map", "Navigate");
  // High Street in Ashford has no number 10. The closest number is 8, house b, and the destination
  // lands on its link, AB.
  EXPECT_EQ(DestinationLine(), map_.LinkBetween('A', 'B', 0.8));
}

TEST_F(Contacts, ACloseFromOutsideEndsTheEditorTooAndSavesNothing) {
  OpenContacts();
  Tap("Address", "Tools", "Edit");
  user_.Type("x");
  dialog_->PostClose();
  // PostClose only queues the close; advancing by no time lets it be handled.
  user_.Advance(0);
  EXPECT_EQ(Result(), PlaceResult::kClosed);
  EXPECT_EQ(Cards(), kCards);
}

TEST_F(Contacts, ListsANameOfAnyLengthCutToWhatFits) {
  // This name sorts before Adams, so it is the selected contact and appears in the strip as well
  // as in the list.
  tree_.Write(GetContactsFolder() / "long.vcf", CardWithPhoto(LongName(200'000), "Al", 150'000, 1));
  tree_.Write(GetContactsFolder() / "photo.vcf", CardWithPhoto("Baker", "Ann", 150'000, 2));
  OpenContacts();
  user_.Screenshot("contacts_long_name");
  const auto cut = AllOf(StartsWith("Aacdefg ijklmno"), EndsWith("..."));
  EXPECT_THAT(user_.Texts(), Contains(cut)) << "in the name strip";
  EXPECT_TRUE(user_.Shows("Baker Ann"));
  Tap("Address");
  EXPECT_THAT(user_.Texts(), Contains(cut));
  EXPECT_TRUE(user_.Shows("1 High Street, Brook"));
}

TEST_F(Contacts, AnEmptyFolderSaysSo) {
  RemoveFile(file_);
  const CContactsDlg& dialog = OpenContacts();
  user_.Screenshot("contacts_empty");
  EXPECT_TRUE(user_.Shows("no contacts"));
  user_.TapOk();
  // A folder without cards is a normal state and must not count as an error.
  EXPECT_FALSE(dialog.ErrorText());
}

}  // namespace
}  // namespace wendomarix
