#pragma once

#include <optional>
#include <span>

#include "mapdb/address/name_index.h"

namespace wendomarix {

class CPopupMenuDlg;

/// The ways of finding an address. The values are the commands of the order menu.
enum class SearchOrder {
  kRoadPick = 4,  ///< A city and a street, for a caller that wants a whole road.
  kCityStreet,
  kStreetCity,
  kZipStreet,
  kStreetZip,
  kIntersection,
};

/// What the user is choosing. An area is a city or a zip, as the order has it.
enum class AddressStep { kArea, kStreet, kCrossStreet, kHouseNumber };

struct SearchOrderInfo {
  TextView kind;  ///< What a record that is found this way says of its source.
  AreaKind area_kind;
  std::span<const AddressStep> steps;

  /// The areas on offer are then those of the chosen street, and not the other way round.
  bool StreetComesFirst() const { return steps.front() == AddressStep::kStreet; }
};

const SearchOrderInfo& Describe(SearchOrder order);

/// The order that the search opens with; nothing for a map without names.
std::optional<SearchOrder> DefaultSearchOrder(const NameIndex& names);

/// Fills the menu with the other orders that the map has the names for.
void FillOrderMenu(CPopupMenuDlg& menu, SearchOrder current, const NameIndex& names);
/// Nothing for a result of that menu that is no choice.
std::optional<SearchOrder> ChosenSearchOrder(int menu_result);

}  // namespace wendomarix
