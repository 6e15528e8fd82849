/*
 * Turns up to three optional commands into a tools menu that always has three entries, where an
 * absent command becomes 0 and greys its entry, and a rule sets the last entry apart.
 */
#include "places/contacts/contact_bars.h"

#include "foundation/interface/texts.h"

namespace wendomarix {

std::vector<MenuItem> ContactToolsMenu(const ContactTools& tools) {
  const auto item = [](TextView key, std::optional<int> command) {
    return MenuItem{command.value_or(0), GetStdMsgParms(key), command.has_value()};
  };
  std::vector<MenuItem> items{item(u"IDS_COMMANDBAR_TOOLS_EDIT", tools.edit),
                              item(u"IDS_COMMANDBAR_TOOLS_FAVORITES", tools.add_to_favorites),
                              item(u"IDS_SET_AS_ORIGIN", tools.set_as_origin)};
  items.back().rule_above = true;
  return items;
}

}  // namespace wendomarix
