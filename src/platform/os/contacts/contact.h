#pragma once

#include <array>

#include "platform/os/text.h"

namespace wendomarix {

struct ContactName {
  Text last;
  Text first;  ///< The whole name, where a card does not give it in parts.
  Text middle;
  Text title;
  Text suffix;

  bool operator==(const ContactName&) const = default;
};

struct ContactAddress {
  Text city;
  Text street;  ///< With the house number, as the user typed it.
  Text country;
  Text postal_code;
  Text state;

  bool operator==(const ContactAddress&) const = default;
};

/// A contact has one address of each group.
enum AddressGroup { kHomeAddress, kWorkAddress, kOtherAddress };
inline constexpr std::array kAddressGroups{kHomeAddress, kWorkAddress, kOtherAddress};

template <typename T>
using PerAddressGroup = std::array<T, kAddressGroups.size()>;

struct Contact {
  ContactName name;
  PerAddressGroup<ContactAddress> addresses;
};

}  // namespace wendomarix
