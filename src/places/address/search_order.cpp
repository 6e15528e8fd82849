/*
 * Ties each search order to the kind of area it uses and the steps it takes, and tells which
 * orders a map has names for. The enum value links the parts: it indexes the table behind
 * Describe, goes into the menu as a command in FillOrderMenu, and is turned back into an order by
 * ChosenSearchOrder. Nothing here keeps state, so the answers follow from the arguments.
 */
#include "places/address/search_order.h"

#include <vector>

#include "ui/standard_menu.h"

namespace wendomarix {
namespace {

using enum AddressStep;

constexpr AddressStep kRoadSteps[] = {kArea, kStreet};
constexpr AddressStep kAreaFirstSteps[] = {kArea, kStreet, kHouseNumber};
constexpr AddressStep kStreetFirstSteps[] = {kStreet, kArea, kHouseNumber};
constexpr AddressStep kIntersectionSteps[] = {kArea, kStreet, kCrossStreet};

/// As `SearchOrder` lists them.
constexpr SearchOrderInfo kOrders[] = {
    {u"", AreaKind::kCity, kRoadSteps},
    {u"City->Street", AreaKind::kCity, kAreaFirstSteps},
    {u"Street->City", AreaKind::kCity, kStreetFirstSteps},
    {u"Zip->Street", AreaKind::kZip, kAreaFirstSteps},
    {u"Street->Zip", AreaKind::kZip, kStreetFirstSteps},
    {u"Intersection", AreaKind::kCity, kIntersectionSteps},
};

struct OrderMenuEntry {
  SearchOrder order;
  TextView icon_key;
  TextView text_key;
};

constexpr OrderMenuEntry kMenuEntries[] = {
    {SearchOrder::kCityStreet, u"MENU_ORDER_BUTTON_CITY_STREET", u"IDS_MENU_ORDER_CITY_STREET"},
    {SearchOrder::kStreetCity, u"MENU_ORDER_BUTTON_STREET_CITY", u"IDS_MENU_ORDER_STREET_CITY"},
    {SearchOrder::kZipStreet, u"MENU_ORDER_BUTTON_ZIP_STREET", u"IDS_MENU_ORDER_ZIP_STREET"},
    {SearchOrder::kStreetZip, u"MENU_ORDER_BUTTON_STREET_ZIP", u"IDS_MENU_ORDER_STREET_ZIP"},
    {SearchOrder::kIntersection, u"MENU_ORDER_BUTTON_INTERSECTION", u"IDS_MENU_ORDER_INTERSECTION"},
};

bool HasNamesFor(SearchOrder order, const NameIndex& names) {
  // An intersection counts as a city order here, so a map with zips and streets but no cities does
  // not offer it.
  const int areas = Describe(order).area_kind == AreaKind::kCity ? names.GetCityCount() : names.GetZipCount();
  return areas > 0 && names.GetStreetCount() > 0;
}

}  // namespace

const SearchOrderInfo& Describe(SearchOrder order) {
  // The enum starts at 4, so kCityStreet, which is 5, gives index 1. The rows of the table must
  // stay in the enum's order.
  return kOrders[static_cast<int>(order) - static_cast<int>(SearchOrder::kRoadPick)];
}

std::optional<SearchOrder> DefaultSearchOrder(const NameIndex& names) {
  if (names.GetCityCount() > 0) return SearchOrder::kCityStreet;
  if (names.GetZipCount() > 0) return SearchOrder::kZipStreet;
  // Reached without cities and zips: the search then begins with the street, though the menu would
  // not offer this order.
  if (names.GetStreetCount() > 0) return SearchOrder::kStreetCity;
  return std::nullopt;
}

void FillOrderMenu(CPopupMenuDlg& menu, SearchOrder current, const NameIndex& names) {
  constexpr int kCells = 4;
  std::vector<MenuEntry> entries;
  for (const auto& [order, icon_key, text_key] : kMenuEntries) {
    if (order != current && HasNamesFor(order, names)) entries.push_back({static_cast<int>(order), icon_key, text_key});
  }
  FillStandardMenu(menu, u"IDS_MENU_ORDER", entries, kCells);
}

std::optional<SearchOrder> ChosenSearchOrder(int menu_result) {
  for (const OrderMenuEntry& entry : kMenuEntries) {
    if (menu_result == static_cast<int>(entry.order)) return entry.order;
  }
  // A result of 4 ends here too, since kRoadPick has no menu entry.
  return std::nullopt;
}

}  // namespace wendomarix
