// A vCard file in the user's address book, read as the contacts screen reads it.

#include "fuzz_input.h"
#include "platform/os/contacts/contact_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  WriteFuzzFile("contacts/people.vcf", ByteView(data, size));
  std::optional<ContactStore> store = ContactStore::Open(FuzzFolder() / "contacts");
  if (!store || !store->Load()) return 0;
  for (std::size_t i = 0; i < store->Contacts().size(); ++i) {
    for (const AddressGroup group : kAddressGroups) store->SaveAddress(i, group, {});
  }
  return 0;
}
