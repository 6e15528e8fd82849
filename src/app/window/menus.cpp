/*
 * Supplies the popup menus of the main window and the buttons of its command bar. Each menu is a
 * fixed table whose entries join a command to two resource keys, and FillMainMenu hands the table
 * that fits the menu command to FillStandardMenu. The button lists are built anew on each call, so
 * their texts are looked up at that moment. Which list is on the bar depends on whether the
 * maneuver list is visible.
 */
#include "app/window/menus.h"

#include "foundation/interface/texts.h"
#include "ui/standard_menu.h"

namespace wendomarix {
namespace {

// Two keys here are easy to confuse with others: the avoid-roads entry uses
// IDS_MENU_SETTINGS_ROUTE_M, while IDS_MENU_SETTINGS_ROUTE belongs to the settings table. The
// cancel command is also on the maneuver list's command bar.
constexpr MenuEntry kDestinationEntries[] = {
    {kAddressCommand, u"MENU_BUTTON_ADDRESS", u"IDS_MENU_DESTINATION_ADDRESS"},
    {kPoiCommand, u"MENU_BUTTON_POI", u"IDS_MENU_DESTINATION_POI"},
    {kFavoritesCommand, u"MENU_BUTTON_FAVORITES", u"IDS_MENU_DESTINATION_FAVORITES"},
    {kHistoryCommand, u"MENU_BUTTON_HISTORY", u"IDS_MENU_DESTINATION_HISTORY"},
    {kContactsCommand, u"MENU_BUTTON_CONTACTS", u"IDS_MENU_DESTINATION_CONTACTS"},
    {kTripsCommand, u"MENU_BUTTON_MPR", u"IDS_MENU_DESTINATION_MPR"},
    {kAvoidRoadsCommand, u"MENU_BUTTON_ROUTE_MANAGEMENT", u"IDS_MENU_SETTINGS_ROUTE_M"},
    {kCancelRouteCommand, u"MENU_BUTTON_CANCELROUTE", u"BTN_TXT_CANCEL_ROUTE"}};

// The first three entries choose a display mode and the next two the colours. The maneuver list
// command is also posted by a tap on the maneuver sign, so its handler serves both ways in.
constexpr MenuEntry kViewEntries[] = {{kFlatViewCommand, u"MENU_BUTTON_2D", u"BTN_TXT_2D"},
                                      {kRoadViewCommand, u"MENU_BUTTON_3D", u"BTN_TXT_3D"},
                                      {kTiltedViewCommand, u"MENU_BUTTON_ENHANCED_3D", u"BTN_TXT_ENHANCED_3D"},
                                      {kDayCommand, u"MENU_BUTTON_DAY", u"BTN_TXT_DAY_COLOR_SKIN"},
                                      {kNightCommand, u"MENU_BUTTON_NIGHT", u"BTN_TXT_NIGHT_COLOR_SKIN"},
                                      {kSwitchMapCommand, u"MENU_BUTTON_SWITCH", u"BTN_TXT_SWITCH"},
                                      {kTurnByTurnCommand, u"MENU_BUTTON_TURNBYTURN", u"BTN_TXT_TURNBYTURN"},
                                      {kManeuverListCommand, u"MENU_BUTTON_MANEUVERS", u"BTN_TXT_MANEUVER_LIST"},
                                      {kShowRouteCommand, u"MENU_BUTTON_SHOWROUTE", u"BTN_TXT_SHOW_ROUTE"}};

// The satellite entry sends the same command as a tap on the GPS cell in a car.
constexpr MenuEntry kSettingsEntries[] = {
    {kGeneralSettingsCommand, u"MENU_BUTTON_GENERAL", u"IDS_MENU_SETTINGS_GENERAL"},
    {kMapSettingsCommand, u"MENU_BUTTON_MAP", u"IDS_MENU_SETTINGS_MAP"},
    {kRouteSettingsCommand, u"MENU_BUTTON_ROUTE", u"IDS_MENU_SETTINGS_ROUTE"},
    {kAlertsSettingsCommand, u"MENU_BUTTON_ALERTS", u"IDS_MENU_SETTINGS_ALERTS"},
    {kGpsStatusCommand, u"MENU_BUTTON_SATELLITES", u"BTN_TXT_SATELLITES"},
    {kLookAndFeelCommand, u"MENU_BUTTON_LOOKANDFEEL", u"IDS_MENU_SETTINGS_LOOKANDFEEL"},
    {kTracksCommand, u"MENU_BUTTON_PLAY", u"BTN_TXT_PLAY"},
    {kHelpCommand, u"MENU_BUTTON_HELP", u"BTN_TXT_HELP"},
    {kAboutCommand, u"MENU_BUTTON_ABOUT", u"BTN_TXT_ABOUT"}};

/// The cells of "COMMANDBAR_MAIN".
enum Image { kDestinationImage, kViewImage, kSettingsImage, kShowImage, kAvoidImage, kCancelImage };

}  // namespace

// A command that is none of the three leaves the menu as it was.
void FillMainMenu(CPopupMenuDlg& menu, MainCommand command) {
  constexpr int kCells = CPopupMenuDlg::kMaxItems;
  if (command == kDestinationMenuCommand) FillStandardMenu(menu, u"IDS_MENU_DESTINATION", kDestinationEntries, kCells);
  if (command == kViewMenuCommand) FillStandardMenu(menu, u"IDS_MENU_VIEW", kViewEntries, kCells);
  if (command == kSettingsMenuCommand) FillStandardMenu(menu, u"IDS_COMMANDBAR_OPT", kSettingsEntries, kCells);
}

// The last value of each button is the index of its picture, counted from 0 in the order of the
// Image enum, so the settings button uses 2. Reordering the enum would change the pictures. The
// key with FORTH belongs to the second button; key names do not tell positions.
std::vector<CommandButton> MapButtons() {
  return {{kDestinationMenuCommand, GetStdMsgParms(u"IDS_COMMANDBAR_FIRST"), kDestinationImage},
          {kViewMenuCommand, GetStdMsgParms(u"IDS_COMMANDBAR_FORTH"), kViewImage},
          {kSettingsMenuCommand, GetStdMsgParms(u"IDS_COMMANDBAR_OPT"), kSettingsImage}};
}

// Gives three buttons when the maneuver can be avoided and two when it cannot; the avoid button
// stands between the others.
std::vector<CommandButton> ManeuverListButtons(bool can_avoid) {
  std::vector<CommandButton> buttons = {{kShowManeuverCommand, GetStdMsgParms(u"BTN_TXT_SHOW"), kShowImage}};
  if (can_avoid) buttons.push_back({kAvoidManeuverCommand, GetStdMsgParms(u"IDS_TOOLBAR_MAIN_AVOID"), kAvoidImage});
  // The cancel text follows the number of buttons: the short one beside the avoid button, the full
  // one without it.
  buttons.push_back({kCancelRouteCommand,
                     GetStdMsgParms(can_avoid ? u"BTN_TXT_CANCEL_ROUTE_SHORT" : u"BTN_TXT_CANCEL_ROUTE"),
                     kCancelImage});
  return buttons;
}

}  // namespace wendomarix
