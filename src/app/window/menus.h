#pragma once

#include "app/window/commands.h"
#include "ui/popup_menu.h"

namespace wendomarix {

/// For one of the three menu commands.
void FillMainMenu(CPopupMenuDlg& menu, MainCommand command);

std::vector<CommandButton> MapButtons();
std::vector<CommandButton> ManeuverListButtons(bool can_avoid);

}  // namespace wendomarix
