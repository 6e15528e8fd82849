#pragma once

#include <optional>
#include <vector>

#include "platform/gui/controls/menu.h"

// The contacts and the choice of a contact's address are two dialogs that look like one.

namespace wendomarix {

inline constexpr TextView kContactsBarImages = u"MENU_CONTACTS";

/// An entry without a command is greyed.
struct ContactTools {
  std::optional<int> edit;
  std::optional<int> add_to_favorites;
  std::optional<int> set_as_origin;
};

std::vector<MenuItem> ContactToolsMenu(const ContactTools& tools);

}  // namespace wendomarix
