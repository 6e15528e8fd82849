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
constexpr std::size_t kFirstAddressPart = 2;

constexpr PerAddressGroup<std::string_view> kNewAddressHeads{"ADR;TYPE=home", "ADR;TYPE=work", "ADR"};

std::vector<std::string> SplitAddress(const vcard::Property* address) {
  return vcard::SplitValue(address ? address->value : "", kFirstAddressPart + kAddressParts.size());
}

bool IsInGroup(const vcard::Property& address, AddressGroup group) {
  const bool home = address.HasType("home");
  const bool work = address.HasType("work");
  return PerAddressGroup<bool>{home, work, !home && !work}[group];
}

const vcard::Property* FindAddress(const vcard::Card& card, AddressGroup group) {
  const auto found = std::ranges::find_if(card.properties, [group](const vcard::Property& property) {
    return property.HasName("ADR") && IsInGroup(property, group);
  });
  return found == card.properties.end() ? nullptr : &*found;
}

ContactName ReadName(const vcard::Card& card) {
  ContactName name;
  if (const vcard::Property* const in_parts = card.Find("N")) {
    const std::vector<std::string> parts = vcard::SplitValue(in_parts->value, kNameParts.size());
    for (std::size_t part = 0; part < kNameParts.size(); ++part) {
      name.*kNameParts[part] = Trim(vcard::Unescape(parts[part]));
    }
  }
  const vcard::Property* const whole = card.Find("FN");
  if (whole && name == ContactName{}) name.first = Trim(vcard::Unescape(whole->value));
  return name;
}

Contact ReadContact(const vcard::Card& card) {
  Contact contact{.name = ReadName(card)};
  for (const AddressGroup group : kAddressGroups) {
    const std::vector<std::string> parts = SplitAddress(FindAddress(card, group));
    for (std::size_t part = 0; part < kAddressParts.size(); ++part) {
      contact.addresses[group].*kAddressParts[part] = vcard::Unescape(parts[kFirstAddressPart + part]);
    }
  }
  return contact;
}

Text IdentityOf(const vcard::Card& card) {
  if (const vcard::Property* const uid = card.Find("UID")) return FromUtf8(uid->value);
  const ContactName name = ReadName(card);
  Text identity;
  for (const auto part : kNameParts) identity += name.*part + u'\n';
  return identity;
}

/// The cards of that identity, in their order.
std::vector<vcard::Card> FindCards(std::string_view file, TextView identity) {
  std::vector<vcard::Card> cards = vcard::ReadCards(file);
  std::erase_if(cards, [identity](const vcard::Card& card) { return IdentityOf(card) != identity; });
  return cards;
}

std::string WithAddress(std::string file, const vcard::Card& card, AddressGroup group, const ContactAddress& address) {
  const vcard::Property* const old = FindAddress(card, group);
  const std::vector<std::string> old_parts = SplitAddress(old);
  std::vector<std::string> parts = old_parts;
  for (std::size_t part = 0; part < kAddressParts.size(); ++part) {
    // A part that the user has left alone keeps its line breaks and lists.
    std::string& stored = parts[kFirstAddressPart + part];
    const Text& text = address.*kAddressParts[part];
    if (vcard::Unescape(stored) != text) stored = vcard::Escape(text);
  }
  if (parts == old_parts) return file;
  const std::string lines = vcard::WriteProperty(old ? old->head : kNewAddressHeads[group], parts, card.line_break);
  return old ? file.replace(old->begin, old->end - old->begin, lines)
             : file.insert(card.end_line, lines + card.line_break);
}

}  // namespace

std::optional<ContactStore> ContactStore::Open(const Path& folder) {
  if (!MakeFolder(folder)) return std::nullopt;
  return ContactStore(folder);
}

bool ContactStore::Load() {
  contacts_.clear();
  keys_.clear();
  const std::optional<std::vector<FileInfo>> files = ListFolder(folder_, u"*.vcf");
  if (!files) return false;
  for (const FileInfo& file : *files) LoadFile(folder_ / ToPath(file.name));
  return true;
}

void ContactStore::LoadFile(const Path& file) {
  const Bytes content = ReadWholeFile(file).value_or(Bytes());
  const std::size_t first = keys_.size();
  std::map<Text, std::size_t> counts;
  for (const vcard::Card& card : vcard::ReadCards(ByteView(content).Chars())) {
    const Text identity = IdentityOf(card);
    contacts_.push_back(ReadContact(card));
    keys_.push_back({.file = file, .identity = identity, .occurrence = counts[identity]++});
  }
  for (CardKey& key : std::span(keys_).subspan(first)) key.namesakes = counts[key.identity];
}

bool ContactStore::SaveAddress(std::size_t contact, AddressGroup group, const ContactAddress& address) {
  const CardKey& key = keys_.at(contact);
  const Bytes content = ReadWholeFile(key.file).value_or(Bytes());
  const std::string before(ByteView(content).Chars());
  const std::vector<vcard::Card> cards = FindCards(before, key.identity);
  if (cards.size() != key.namesakes) return false;

  const std::string after = WithAddress(before, cards[key.occurrence], group, address);
  if (after != before && !ReplaceFile(key.file, ByteView(after))) return false;
  contacts_[contact] = ReadContact(FindCards(after, key.identity).at(key.occurrence));
  return true;
}

}  // namespace wendomarix
