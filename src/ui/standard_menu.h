#pragma once

#include <span>

#include "ui/popup_menu.h"

namespace wendomarix {

/// An icon menu's entry, by the keys of its skin piece and its text.
struct MenuEntry {
  int command;
  TextView icon_key;
  TextView text_key;
};

/// Gives a menu the skin's look, a title and its entries, on a grid of that many cells.
void FillStandardMenu(CPopupMenuDlg& menu, TextView title_key, std::span<const MenuEntry> entries, int grid_count);

}  // namespace wendomarix
