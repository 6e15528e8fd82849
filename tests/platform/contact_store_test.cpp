/*
 * Exercises reading and saving of vCard contacts on a real file in a temporary folder. Load writes
 * the given text, has the store read it and returns the contacts, so a test compares parsed fields
 * with raw card text. The saving tests then change one address through SaveAddress and compare the
 * bytes of the file with what they should be, which also shows what was left alone. Between
 * loading and saving, some tests rewrite the file, since a save must work on the file as it stands
 * by then. The last test calls the line reader directly, without a store.
 */
#include "platform/os/contacts/contact_store.h"

#include <gmock/gmock.h>

#include "platform/os/contacts/vcard_lines.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "support/sample_cards.h"
#include "support/scratch.h"

namespace wendomarix {
namespace {

using testing::ElementsAre;

std::string Card(const std::string& lines) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n"; }

class ContactStoreTest : public testing::Test {
 protected:
  void Write(const std::string& content) const { WriteWholeFile(file_, ByteView(content)); }
  std::string Read() const { return std::string(ByteView(ReadWholeFile(file_).value()).Chars()); }
  std::span<const Contact> Load(const std::string& content) {
    Write(content);
    EXPECT_TRUE(store_.Load());
    return store_.Contacts();
  }

  // The order of these three matters, as file_ and store_ are built from folder_. The extension is
  // in capitals, so a store that looked for lower case alone would find no contacts.
  const TempFolder folder_;
  const Path file_ = folder_ / "Contacts" / "people.VCF";
  ContactStore store_ = ContactStore::Open(folder_ / "Contacts").value();
};

// The first N is folded between the two bytes of "ü", so lines must be joined before UTF-8 is
// decoded. The quoted LABEL holds a colon and a TYPE that must not count, which leaves that
// address without a type and puts it last. "First" wins over the later home address "Second". The
// second card has an empty N, so its name comes from FN, and it ends without a line break.
TEST_F(ContactStoreTest, ReadsNamesAndTheFirstAddressOfEachGroup) {
  const auto contacts = Load("\xEF\xBB\xBF" +
                             Card("FN:Not used\r\nN:M\xC3\r\n \xBCller;Jo;K.;Dr;Jr\\, MD\r\n"
                                  "ADR;LABEL=\"home: a;TYPE=work\":;;Flat 2\\n1 Elm Row\r\n"
                                  "item1.adr;type=pref;type=WORK:;;A\\;B \\\\;Ci\r\n\tty;State;123;Land\r\n"
                                  "ADR;TYPE=\"pref,home\":box;ext;First\r\nADR;HOME:;;Second\r\n") +
                             "begin:vcard\nversion:4.0\nN:;;;;\nFN:The Shop\nend:vcard");
  ASSERT_EQ(contacts.size(), 2);
  EXPECT_EQ(contacts[0].name, (ContactName{u"Müller", u"Jo", u"K.", u"Dr", u"Jr, MD"}));
  EXPECT_THAT(contacts[0].addresses, ElementsAre(ContactAddress{.street = u"First"},
                                                 ContactAddress{u"City", u"A;B \\", u"Land", u"123", u"State"},
                                                 ContactAddress{.street = u"Flat 2 1 Elm Row"}));
  EXPECT_EQ(contacts[1].name, ContactName{.first = u"The Shop"});
}

// One line can fill two places: "Both" is the first home and also the first work address, so the
// later "Work" is left out.
TEST_F(ContactStoreTest, AnAddressOfBothTypesIsTheFirstOfEither) {
  const auto contacts = Load(Card("N:Lee\r\nADR;TYPE=home,work:;;Both\r\nADR;TYPE=work:;;Work\r\nADR:;;Other\r\n"));
  EXPECT_THAT(contacts[0].addresses, ElementsAre(ContactAddress{.street = u"Both"}, ContactAddress{.street = u"Both"},
                                                 ContactAddress{.street = u"Other"}));
}

// Four cards are dropped and one stays. "No end" is cut off by the next BEGIN, which must still
// open the good card; "Junk" has a line without a colon, "Old" has version 2.1 and "Cut" never
// ends.
TEST_F(ContactStoreTest, SkipsBrokenCards) {
  const auto contacts = Load("BEGIN:VCARD\r\nFN:No end\r\n" + Card("FN:Good\r\n") + Card("FN:Junk\r\nno colon\r\n") +
                             "BEGIN:VCARD\nVERSION:2.1\nFN:Old\nEND:VCARD\nBEGIN:VCARD\nFN:Cut");
  ASSERT_EQ(contacts.size(), 1);
  EXPECT_EQ(contacts[0].name.first, u"Good");
}

TEST_F(ContactStoreTest, FailsWithoutAFolder) {
  RemoveEmptyFolder(folder_ / "Contacts");
  EXPECT_FALSE(store_.Load());
  // A plain file now has the name of the folder, so the store cannot be opened at all.
  WriteWholeFile(folder_ / "Contacts", {});
  EXPECT_FALSE(ContactStore::Open(folder_ / "Contacts"));
}

// Ann is the second card when loaded but the fourth BEGIN-to-END block is never reached by
// counting alone: the card must be found again in the changed file, past Bob and a namesake with
// another address.
TEST_F(ContactStoreTest, SavingTouchesOnlyOneLineOfTheFileAsItIsNow) {
  const std::string twin = Card("FN:Ann\r\nADR;TYPE=home:;;Twin\r\n");
  const auto ann = [](const std::string& address) { return Card("FN:Ann\r\n" + address + "NOTE:a\r\n b\r\n"); };
  const std::string old_address = "g.ADR;TYPE=home,pref:box;;Flat 2\\n1 Elm\r\n  Row;Old\r\n";
  ContactAddress address = Load(twin + ann(old_address))[1].addresses[kHomeAddress];
  const std::string added_meanwhile = "junk\n" + Card("FN:Bob\r\n");
  Write(added_meanwhile + twin + ann(old_address));

  address.city = u"New; Town";
  ASSERT_TRUE(store_.SaveAddress(1, kHomeAddress, address));
  // The group, the parameters, the box and the escaped line break in the street stay as they were,
  // although the street reads as "Flat 2 1 Elm Row". The new city has its semicolon escaped, the
  // fields missing after it are added empty, and the fold inside the old line is gone.
  EXPECT_EQ(Read(), added_meanwhile + twin + ann("g.ADR;TYPE=home,pref:box;;Flat 2\\n1 Elm Row;New\\; Town;;;\r\n"));
  EXPECT_EQ(store_.Contacts()[1].addresses[kHomeAddress], address);
}

TEST_F(ContactStoreTest, SavingAnAddressKeepsThePhotoAndAllElse) {
  const std::string before = CardWithPhoto("Lee", "Ann", 4'000, 1);
  const std::string old_address = "ADR;TYPE=home:;;1 High Street;Brook;;1000;UK\r\n";
  // The sample card must hold this exact line, or the replace below would start at npos and throw.
  ASSERT_NE(before.find(old_address), std::string::npos);
  ContactAddress address = Load(before)[0].addresses[kHomeAddress];
  address.city = u"Ashford";

  ASSERT_TRUE(store_.SaveAddress(0, kHomeAddress, address));
  std::string expected = before;
  expected.replace(before.find(old_address), old_address.size(), "ADR;TYPE=home:;;1 High Street;Ashford;;1000;UK\r\n");
  EXPECT_EQ(Read(), expected);
}

TEST_F(ContactStoreTest, AddsAnAddressThatReadsBackWhateverWasTyped) {
  Load("BEGIN:VCARD\nFN:Ann\nEND:VCARD\n");
  ASSERT_TRUE(store_.SaveAddress(0, kWorkAddress, {.city = u"X\r\nEND:VCARD"}));
  // The typed line break is stored as a backslash and an "n", so the typed END:VCARD stays inside
  // the city and does not end the card. The new line goes before END and takes the bare line feed
  // this file uses.
  EXPECT_EQ(Read(), "BEGIN:VCARD\nFN:Ann\nADR;TYPE=work:;;;X\\nEND:VCARD;;;\nEND:VCARD\n");

  // A hundred "ü" take 200 bytes in UTF-8, too long for one vCard line, so the street has to be
  // folded. Bytes cut in the middle of a character would not survive the trip to UTF-16 and back.
  const ContactAddress folded{.city = u"a,b\\", .street = Text(100, u'ü')};
  ASSERT_TRUE(store_.SaveAddress(0, kOtherAddress, folded));
  EXPECT_EQ(ToUtf8(FromUtf8(Read())), Read()) << "a fold must not cut a character";
  EXPECT_EQ(Load(Read())[0].addresses[kOtherAddress], folded);
}

// In the first round the card is gone. In the second, one of two identical cards is left and
// nothing tells which one it was. Both saves must fail and leave the file and the contacts in
// memory unchanged.
TEST_F(ContactStoreTest, SavingFailsWhenTheCardIsGoneOrCannotBeToldFromItsNamesake) {
  const std::string ann = Card("FN:Ann\r\n");
  for (const std::string& changed : {Card("FN:Bob\r\n"), ann}) {
    Load(ann + ann);
    Write(changed);
    EXPECT_FALSE(store_.SaveAddress(0, kHomeAddress, {.city = u"Brook"}));
    EXPECT_EQ(Read(), changed);
    EXPECT_EQ(store_.Contacts()[0].addresses[kHomeAddress], ContactAddress{});
  }
}

TEST(VcardLines, LeaveAValueInTheFileUntilItIsAskedFor) {
  const std::string file = "BEGIN:VCARD\nPHO\r\n TO;ENCODING=b:AAAA\r\n BBBB\n\n\tCC\r\r\nNOTE:plain\r\nEND:VCARD\n";
  const std::vector<vcard::Card> cards = vcard::ReadCards(file);
  ASSERT_EQ(cards.size(), 1);
  ASSERT_EQ(cards[0].properties.size(), 2);
  const vcard::Property& photo = cards[0].properties[0];
  EXPECT_EQ(photo.head, "PHOTO;ENCODING=b");
  EXPECT_TRUE(photo.value.data() >= file.data() && photo.value.data() + photo.value.size() <= file.data() + file.size())
      << "the value is a view of the file, not a copy";
  // The value keeps its folds and the empty line among them, while the stray carriage return
  // before the line end is left off. Unfolded() joins the three pieces when asked.
  EXPECT_EQ(photo.value, "AAAA\r\n BBBB\n\n\tCC");
  EXPECT_EQ(photo.Unfolded(), "AAAABBBBCC");
  // begin and end are offsets into the file from the property's name to the end of its value,
  // without the line break, so a caller can replace just that range.
  EXPECT_EQ(file.substr(photo.begin, photo.end - photo.begin), "PHO\r\n TO;ENCODING=b:AAAA\r\n BBBB\n\n\tCC");
  EXPECT_FALSE(cards[0].properties[1].folded);
  EXPECT_EQ(cards[0].properties[1].Unfolded(), "plain");
}

}  // namespace
}  // namespace wendomarix
