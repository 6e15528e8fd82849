/*
 * Numbers the requests that reach the main window: `CMainDlg::OnCommand` casts the incoming number
 * to this type, and `DispatchCommand` picks the work by it.
 */
#pragma once

namespace wendomarix {

/// What the main window's buttons, menus and slider can ask for.
enum MainCommand {
  kZoomSliderCommand = 777,
  // Handled exactly as `kFavoritesCommand`.
  kOldFavoritesCommand = 1724,
  kManeuverListCommand = 1853,
  kShowRouteCommand = 1854,
  kCancelRouteCommand = 1855,
  kAvoidManeuverCommand = 1856,
  kTracksCommand = 1857,
  kGpsStatusCommand = 1859,
  kSwitchMapCommand = 1860,
  kHelpCommand = 1861,
  kAboutCommand = 1862,
  kExitCommand = 1863,
  kTurnByTurnCommand = 1864,
  kShowManeuverCommand = 1865,
  kNightCommand = 1877,
  kDayCommand = 1878,
  // This and the next two open a menu, and do nothing else themselves.
  kDestinationMenuCommand = 1880,
  kViewMenuCommand = 1881,
  kSettingsMenuCommand = 1882,
  kAddressCommand = 1900,
  kFavoritesCommand = 1901,
  kTripsCommand = 1902,
  kHistoryCommand = 1903,
  kContactsCommand = 1904,
  kPoiCommand = 1905,
  // The general to look-and-feel commands are passed on together to `DispatchSettingsCommand`.
  kGeneralSettingsCommand = 1910,
  kMapSettingsCommand = 1911,
  kRouteSettingsCommand = 1912,
  kAlertsSettingsCommand = 1913,
  kGpsSettingsCommand = 1914,
  kLookAndFeelCommand = 1915,
  kAvoidRoadsCommand = 1916,
  kFlatViewCommand = 1930,
  kRoadViewCommand = 1931,
  kTiltedViewCommand = 1932,
};

}  // namespace wendomarix
