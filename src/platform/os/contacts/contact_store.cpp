/*
 * Reads a folder of vCard files into contacts and writes single addresses back into the files'
 * text. Loading keeps a key beside each contact, made of the file, an identity and a place among
 * cards of the same identity. Saving reads the file anew, finds the card by that key, and replaces
 * or inserts just the address property, so that the other bytes stay as they were. The contact is
 * then read again from the new text.
 */
#include "platform/os/contacts/contact_store.h"

#include <algorithm>
#include <map>

#include "platform/os/contacts/vcard_lines.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

/// The parts of N.
constexpr std::array kNameParts{&ContactName::last, &ContactName::first, &ContactName::middle, &ContactName::title,
                                &ContactName::suffix};

/// The parts of ADR after the post office box and the extended address, which are left alone.
constexpr std::array kAddressParts{&ContactAddress::street, &ContactAddress::city, &ContactAddress::state,
                                   &ContactAddress::postal_code, &ContactAddress::country};
// Part 0 of kAddressParts is thus part 2 of the value: in ";;12 High Street;Leeds" the street
// follows two empty parts.
constexpr std::size_t kFirstAddressPart = 2;

// Indexed by AddressGroup, so the order must match the enum. The plain head carries no type, which
// FindFields files under the other addresses.
constexpr PerAddressGroup<std::string_view> kNewAddressHeads{"ADR;TYPE=home", "ADR;TYPE=work", "ADR"};

/// The properties of a card that are read, found in one pass over them.
struct CardFields {
  const vcard::Property* name = nullptr;        ///< The first N.
  const vcard::Property* whole_name = nullptr;  ///< The first FN.
  const vcard::Property* uid = nullptr;
  PerAddressGroup<const vcard::Property*> addresses{};  ///< The first ADR of each group.
};

// The result points into card.properties, so it holds only as long as that vector's elements stay
// where they are.
CardFields FindFields(const vcard::Card& card) {
  CardFields fields;
  const auto take_first = [](const vcard::Property*& field, const vcard::Property& property) {
    if (!field) field = &property;
  };
  for (const vcard::Property& property : card.properties) {
    if (property.HasName("ADR")) {
      // An address of both types is the first of either group.
      const bool home = property.HasType("home");
      const bool work = property.HasType("work");
      if (home) take_first(fields.addresses[kHomeAddress], property);
      if (work) take_first(fields.addresses[kWorkAddress], property);
      if (!home && !work) take_first(fields.addresses[kOtherAddress], property);
    } else if (property.HasName("N")) {
      take_first(fields.name, property);
    } else if (property.HasName("FN")) {
      take_first(fields.whole_name, property);
    } else if (property.HasName("UID")) {
      take_first(fields.uid, property);
    }
  }
  return fields;
}

/// The parts of the value, with their escapes.
std::vector<std::string> SplitAddress(const vcard::Property* address) {
  // A missing address is split like an empty value. Padding to 2 + 5 = 7 parts keeps every index
  // that the callers use in range.
  const std::string value = address ? address->Unfolded() : std::string();
  const std::vector<std::string_view> parts = vcard::SplitValue(value, kFirstAddressPart + kAddressParts.size());
  // Copied into strings because the views point into the local value.
  return {parts.begin(), parts.end()};
}

ContactName ReadName(const CardFields& fields) {
  ContactName name;
  if (fields.name) {
    const std::string value = fields.name->Unfolded();
    const std::vector<std::string_view> parts = vcard::SplitValue(value, kNameParts.size());
    for (std::size_t part = 0; part < kNameParts.size(); ++part) {
      name.*kNameParts[part] = Trim(vcard::Unescape(parts[part]));
    }
  }
  // The whole name steps in only when N is missing or all of its parts are blank.
  if (fields.whole_name && name == ContactName{}) name.first = Trim(vcard::Unescape(fields.whole_name->Unfolded()));
  return name;
}

Contact ReadContact(const CardFields& fields) {
  Contact contact{.name = ReadName(fields)};
  for (const AddressGroup group : kAddressGroups) {
    const std::vector<std::string> parts = SplitAddress(fields.addresses[group]);
    for (std::size_t part = 0; part < kAddressParts.size(); ++part) {
      contact.addresses[group].*kAddressParts[part] = vcard::Unescape(parts[kFirstAddressPart + part]);
    }
  }
  return contact;
}

Text IdentityOf(const CardFields& fields) {
  if (fields.uid) return FromUtf8(fields.uid->Unfolded());
  const ContactName name = ReadName(fields);
  Text identity;
  // The line feed keeps the parts apart: a last name "Ann" and a first name "Ann" give different
  // identities.
  for (const auto part : kNameParts) identity += name.*part + u'\n';
  return identity;
}

/// A card of a file and what is read of it. The views point into the file.
struct FoundCard {
  vcard::Card card;
  CardFields fields;
};

/// The cards of that identity, in their order.
std::vector<FoundCard> FindCards(std::string_view file, TextView identity) {
  std::vector<FoundCard> found;
  for (vcard::Card& card : vcard::ReadCards(file)) {
    FoundCard candidate{std::move(card)};
    // Looked up after the card has moved in. Later moves of the candidate hand over the vector's
    // buffer, so these pointers stay valid; a copy would leave them pointing at the old card.
    candidate.fields = FindFields(candidate.card);
    if (IdentityOf(candidate.fields) == identity) found.push_back(std::move(candidate));
  }
  return found;
}

std::string WithAddress(std::string file, const FoundCard& found, AddressGroup group, const ContactAddress& address) {
  // The offsets and views belong to the text that the card was read from, so the file passed in
  // must be an equal copy of it.
  const vcard::Property* const old = found.fields.addresses[group];
  const std::vector<std::string> old_parts = SplitAddress(old);
  std::vector<std::string> parts = old_parts;
  for (std::size_t part = 0; part < kAddressParts.size(); ++part) {
    // A part that the user has left alone keeps its line breaks and lists.
    std::string& stored = parts[kFirstAddressPart + part];
    const Text& text = address.*kAddressParts[part];
    if (vcard::Unescape(stored) != text) stored = vcard::Escape(text);
  }
  // Also taken when the card has no such address and the new one is empty, so no blank property is
  // added.
  if (parts == old_parts) return file;
  const std::string_view line_break = found.card.line_break;
  const std::string lines = vcard::WriteProperty(old ? old->head : kNewAddressHeads[group], parts, line_break);
  // The old range stops before its line break, which therefore stays. A new property goes in front
  // of the END line and brings its own break.
  return old ? file.replace(old->begin, old->end - old->begin, lines)
             : file.insert(found.card.end_line, lines + std::string(line_break));
}

}  // namespace

std::optional<ContactStore> ContactStore::Open(const Path& folder) {
  if (!MakeFolder(folder)) return std::nullopt;
  return ContactStore(folder);
}

bool ContactStore::Load() {
  // Cleared before the folder is listed, so a failed load leaves the store empty.
  contacts_.clear();
  keys_.clear();
  const std::optional<std::vector<FileInfo>> files = ListFolder(folder_, u"*.vcf");
  if (!files) return false;
  for (const FileInfo& file : *files) LoadFile(folder_ / ToPath(file.name));
  return true;
}

void ContactStore::LoadFile(const Path& file) {
  // A file that cannot be read counts as empty and adds no contacts.
  const Bytes content = ReadWholeFile(file).value_or(Bytes());
  const std::size_t first = keys_.size();
  std::map<Text, std::size_t> counts;
  for (const vcard::Card& card : vcard::ReadCards(ByteView(content).Chars())) {
    const CardFields fields = FindFields(card);
    const Text identity = IdentityOf(fields);
    contacts_.push_back(ReadContact(fields));
    keys_.push_back({.file = file, .identity = identity, .occurrence = counts[identity]++});
  }
  // The totals are known only after the last card of the file. Two cards of one identity get
  // occurrences 0 and 1, and both get 2 namesakes.
  for (CardKey& key : std::span(keys_).subspan(first)) key.namesakes = counts[key.identity];
}

bool ContactStore::SaveAddress(std::size_t contact, AddressGroup group, const ContactAddress& address) {
  // An index out of range throws here, before anything is read or written.
  const CardKey& key = keys_.at(contact);
  const Bytes content = ReadWholeFile(key.file).value_or(Bytes());
  const std::string before(ByteView(content).Chars());
  const std::vector<FoundCard> cards = FindCards(before, key.identity);
  // An unreadable file ends here too: it gives 0 cards, while a key has at least 1 namesake.
  if (cards.size() != key.namesakes) return false;

  const std::string after = WithAddress(before, cards[key.occurrence], group, address);
  // An unchanged text is not written, but the contact below is still refreshed with what the disk
  // holds now.
  if (after != before && !ReplaceFile(key.file, ByteView(after))) return false;
  // The identity rests on UID or name, which an address edit leaves alone, so the same key finds
  // the card again. Reading back shows the address as the next load will: a line break in it
  // becomes a blank.
  contacts_[contact] = ReadContact(FindCards(after, key.identity).at(key.occurrence).fields);
  return true;
}

}  // namespace wendomarix
