#pragma once

#include "mapdb/address/address_match.h"
#include "platform/os/contacts/contact.h"

namespace wendomarix {

/// The last name first, as the list is sorted.
Text DisplayName(const ContactName& name);

/// On up to three lines. Empty for an address without parts.
Text FormatAddress(const ContactAddress& address);
/// The form that an address has right after it was edited.
Text FormatEditedAddress(const ContactAddress& address);

/// What the map is asked for. The word "street" is left out, and a number at the end is the house.
TypedAddress ToTypedAddress(const ContactAddress& address);

}  // namespace wendomarix
