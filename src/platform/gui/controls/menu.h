#pragma once

#include <optional>
#include <vector>

#include "platform/gui/window.h"

namespace wendomarix {

struct MenuItem {
  int command = 0;
  Text text;
  bool enabled = true;
  bool checked = false;
  bool rule_above = false;  ///< A separator between this item and the one before.
};

/// Shows a text menu with its bottom left at a point of the screen, and waits. The chosen item's command is posted to
/// the owner.
void ShowPopupMenu(Window& owner, const std::vector<MenuItem>& items, Point bottom_left);

/// Shows the items under a rectangle of the screen and as wide as it, and waits. Gives the index of the chosen one.
std::optional<int> ChooseFromList(Window& owner, const std::vector<MenuItem>& items, const Font& font,
                                  const Rect& above, int selected);

}  // namespace wendomarix
