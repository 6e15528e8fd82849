/*
 * Runs a query against the database, keeps the hits in display order and fills the scroll list
 * from them. Search and ToggleOrder both go through SortAndFill, which sorts results_ itself, so
 * Results() and SelectTyped follow the order on screen. The filter works on the rows only and
 * leaves results_ whole.
 */
#include "places/poi/poi_result_list.h"

#include <algorithm>

#include "places/poi/poi_units.h"
#include "platform/gui/screen.h"

namespace wendomarix {

void PoiResultList::Create(Window& parent, CPoiDatabase& pois, const MapList& map, DistanceUnits units,
                           std::function<void()> notify) {
  pois_ = &pois;
  map_ = &map;
  // The scale is worked out once, at creation, but the centre is read from query_ at each call and
  // so follows the latest search. A result without a point counts as lying at the centre, at
  // distance 0.
  const auto distance_of = [this, units_per_dot = UnitsPerDot(map, units)](int number) {
    const DotPoint centre = query_.value_or(PoiQuery{}).centre;
    return Distance(pois_->GetResultPoint(number).value_or(centre), centre) * units_per_dot;
  };
  distances = {distance_of, Text(UnitText(units))};
  CScrollList::Create(parent, {}, std::move(notify), ListMode::kStrings);
}

void PoiResultList::Search(const std::optional<PoiQuery>& query) {
  // Two empty queries are equal too, so a first search without a category does nothing.
  if (query == query_) return;
  const WaitCursor wait_cursor;
  ResetContent();
  query_ = query;
  results_ = query ? pois_->Search(*query, *map_) : std::vector<PoiResult>();
  by_distance_ = true;
  SortAndFill();
}

void PoiResultList::ToggleOrder() {
  const WaitCursor wait_cursor;
  // SortAndFill replaces the rows, so the selection and the filter's state are read before it and
  // put back after it.
  const std::optional<int> selected = GetSelectedId();
  const bool was_filtered = IsFiltered();
  by_distance_ = !by_distance_;
  SortAndFill();
  if (selected) SelectId(*selected);
  if (was_filtered) Filter(filter_);
}

void PoiResultList::FilterBy(TextView text) {
  const WaitCursor wait_cursor;
  filter_ = text;
  Filter(filter_);
}

void PoiResultList::SelectTyped(TextView text) {
  if (text.empty()) return;
  const auto match = std::ranges::find_if(results_, [&](const PoiResult& result) {
    // Under a filter a name must also contain the filter's text, or a hidden row could be chosen.
    return StartsWithNoCase(result.name, text) && (!IsFiltered() || ContainsNoCase(result.name, filter_));
  });
  if (match != results_.end()) SelectId(match->number);
}

void PoiResultList::SortAndFill() {
  if (by_distance_) {
    pois_->SortByDistance(results_, query_.value_or(PoiQuery{}).centre);
  } else {
    CPoiDatabase::SortByName(results_);
  }
  // Jumping by letter needs rows in alphabetical order.
  letter_jumps = !by_distance_;
  std::vector<ListItem> rows;
  rows.reserve(results_.size());
  for (const PoiResult& result : results_) rows.push_back({result.number, result.name});
  AdoptItems(std::move(rows));
}

}  // namespace wendomarix
