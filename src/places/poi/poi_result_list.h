#pragma once

#include "foundation/settings/ini_settings.h"
#include "mapdb/poi/poi_database.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {

/// What a search has found, by distance or by name, with each distance from the search's centre. A row's id is its
/// result's number.
class PoiResultList : public CScrollList {
 public:
  /// The database and the map must outlive the list.
  void Create(Window& parent, CPoiDatabase& pois, const MapList& map, DistanceUnits units,
              std::function<void()> notify);

  /// Lists the hits by distance. The same query again leaves the list, its order and its filter as they are.
  void Search(const std::optional<PoiQuery>& query);
  /// In the order shown, with those that a filter hides.
  std::span<const PoiResult> Results() const { return results_; }

  bool IsSortedByDistance() const { return by_distance_; }
  /// The selection and a filter stay.
  void ToggleOrder();
  void FilterBy(TextView text);
  /// The first row that begins with the text, in either order.
  void SelectTyped(TextView text);

 private:
  void SortAndFill();

  CPoiDatabase* pois_ = nullptr;
  const MapList* map_ = nullptr;
  std::optional<PoiQuery> query_;
  std::vector<PoiResult> results_;
  bool by_distance_ = true;
  Text filter_;
};

}  // namespace wendomarix
