/*
 * Adds records to the end of the two lists, gives them ids, and finds or changes roads by group
 * and street. Nothing here looks for duplicates, so a caller that adds toll entries checks for
 * them first.
 */
#include "route/avoid/avoid_lists.h"

namespace wendomarix {
namespace {

/// A stored id may be the largest int.
int IdAfter(int id) { return static_cast<int>(static_cast<unsigned>(id) + 1); }

}  // namespace

// With groups 3, 1 and 0 the next id is 4. The search starts from the toll group's 0, so the first
// group of an empty list gets 1.
int CAvoidGroupList::NextId() const {
  // The last group need not have the largest id: the toll group is appended whenever the map gets toll roads.
  int largest = kTollRoadsGroupId;
  for (const AvoidGroupRecord& group : records_) largest = std::max(largest, group.id);
  return IdAfter(largest);
}

int CAvoidGroupList::AddGroup(TextView name) {
  records_.push_back({.id = NextId(), .enabled = true, .name = CutAvoidName(name)});
  return records_.back().id;
}

void CAvoidGroupList::AddTollGroup(TextView name) {
  records_.push_back({.id = kTollRoadsGroupId, .enabled = false, .name = CutAvoidName(name)});
}

// Roads are appended in the order of their ids, so the last one serves: after 0, 1 and 2, removing
// 1 leaves 3 as the next id, while removing 2 instead gives 2 out again.
int CAvoidRoadList::NextId() const { return records_.empty() ? 0 : IdAfter(records_.back().id); }

int CAvoidRoadList::AddRoad(int group_id, int city_id, int street_id, TextView name) {
  records_.push_back({.id = NextId(),
                      .enabled = true,
                      .city_id = city_id,
                      .street_id = street_id,
                      .name = CutAvoidName(name),
                      .group_id = group_id});
  return records_.back().id;
}

// City, group and switch keep the record's defaults: city 0, the toll group, disabled.
void CAvoidRoadList::AddTollRoad(int street_id, TextView name) {
  records_.push_back({.id = NextId(), .street_id = street_id, .name = CutAvoidName(name)});
}

void CAvoidRoadList::RemoveGroup(int group_id) {
  std::erase_if(records_, [group_id](const AvoidRoadRecord& road) { return road.group_id == group_id; });
}

void CAvoidRoadList::SetGroupEnabled(int group_id, bool enabled) {
  for (AvoidRoadRecord& road : records_) {
    if (road.group_id == group_id) road.enabled = enabled;
  }
}

int CAvoidRoadList::FindByKeys(int city_id, int street_id) const {
  return FindIndexIf(
      [&](const AvoidRoadRecord& road) { return road.city_id == city_id && road.street_id == street_id; });
}

int CAvoidRoadList::FindByGroupAndStreet(int group_id, int street_id) const {
  return FindIndexIf(
      [&](const AvoidRoadRecord& road) { return road.group_id == group_id && road.street_id == street_id; });
}

}  // namespace wendomarix
