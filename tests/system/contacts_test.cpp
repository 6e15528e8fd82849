/*
 * Checks the contacts against the sample town's map and through the program's own menus. Each
 * contact's street must be found by the address search, and one contact is then navigated to until
 * the destination shows. The other test takes the folder away and expects a message.
 */
#include <gmock/gmock.h>

#include "foundation/settings/folders.h"
#include "places/contacts/contact_texts.h"
#include "platform/os/file_system.h"
#include "support/build_folders.h"
#include "support/navigator.h"

namespace wendomarix {
namespace {

TEST(SampleContacts, AllLiveInTheSampleTownAndCanBeDrivenTo) {
  Navigator user;
  user.LaunchAndAgree();
  copy(SourceFolder() / "assets/sample_town/millbrook.vcf", GetContactsFolder());
  ContactStore store = ContactStore::Open(GetContactsFolder()).value();
  store.Load();
  for (const Contact& contact : store.Contacts()) {
    for (const ContactAddress& address : contact.addresses) {
      if (address.street.empty()) continue;
      // An address without a match makes at(0) throw, which fails the test.
      const AddressMatch best = MatchAddress(user.Canvas(), ToTypedAddress(address)).at(0);
      const Text found = FormatAddressMatch(user.Canvas(), best);
      // Commas are dropped first, so that "41, Forge Way" still contains "41 Forge Way".
      EXPECT_TRUE(ContainsNoCase(ReplaceAll(found, u",", {}), address.street)) << ToUtf8(found);
    }
  }

  user.Choose({"Go to", "Contacts", "Novak Tomas", "Address", "Work", "On map", "Navigate"});
  EXPECT_EQ(user.Session().request.destination.name, u"Novak Tomas");
  EXPECT_TRUE(user.Drive(user.Simulate(), [&] { return user.Shows("Destination"); }));
  EXPECT_TRUE(user.Shows("Forge Way"));
}

TEST(ContactsFolder, OneThatCannotBeListedIsReported) {
  Navigator user;
  user.LaunchAndAgree();
  // Removed only after the launch, so the failure arises when the list is opened.
  RemoveEmptyFolder(GetContactsFolder());
  user.Choose({"Go to", "Contacts"});
  EXPECT_THAT(user.TakeMessageBoxes(), testing::ElementsAre(testing::HasSubstr("Contacts connection failed.")));
}

}  // namespace
}  // namespace wendomarix
