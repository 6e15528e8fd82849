#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/os/contacts/contact.h"
#include "platform/os/path.h"

namespace wendomarix {

/// The user's address book: the vCard files of one folder, which other programs may change at any time.
class ContactStore {
 public:
  /// Creates a missing folder. Nothing when there can be no such folder.
  static std::optional<ContactStore> Open(const Path& folder);

  /// Reads all cards anew, leaving out the broken ones. False when the folder cannot be listed.
  bool Load();
  /// In the order of the files' names, and of the cards in them.
  std::span<const Contact> Contacts() const { return contacts_; }

  /// Changes or adds one line of the card as it is on the disk now. On false, as when the card is gone, the file and
  /// the contact are as they were.
  bool SaveAddress(std::size_t contact, AddressGroup group, const ContactAddress& address);

 private:
  /// How a card is found again after other cards of its file have come or gone.
  struct CardKey {
    Path file;
    Text identity;               ///< Its UID, else its name.
    std::size_t occurrence = 0;  ///< Among the cards of that identity in the file.
    std::size_t namesakes = 0;   ///< How many there are. With another number, nobody can tell which one it is.
  };

  explicit ContactStore(Path folder) : folder_(std::move(folder)) {}
  void LoadFile(const Path& file);

  Path folder_;
  std::vector<Contact> contacts_;
  std::vector<CardKey> keys_;  ///< One for each contact.
};

}  // namespace wendomarix
