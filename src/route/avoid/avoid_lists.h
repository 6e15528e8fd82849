#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "route/avoid/avoid_records.h"

namespace wendomarix {

/// Records in the order in which they were added, found by their ids.
template <typename Record>
class AvoidList {
 public:
  const std::vector<Record>& Records() const { return records_; }
  void Assign(std::vector<Record> records) { records_ = std::move(records); }

  int GetCount() const { return static_cast<int>(records_.size()); }
  int GetIdAt(int index) const { return index >= 0 && index < GetCount() ? records_[index].id : kNoAvoidId; }

  /// -1 when no record has the id.
  int FindIndex(int id) const {
    if (id >= 0 && GetIdAt(id) == id) return id;
    return FindIndexIf([id](const Record& record) { return record.id == id; });
  }

  template <typename Value>
  std::optional<Value> Get(int id, Value Record::*field) const {
    const int index = FindIndex(id);
    return index < 0 ? std::nullopt : std::optional(records_[index].*field);
  }

  template <typename Value>
  bool Set(int id, Value Record::*field, Value value) {
    const int index = FindIndex(id);
    if (index >= 0) records_[index].*field = std::move(value);
    return index >= 0;
  }

  bool Remove(int id) {
    const int index = FindIndex(id);
    if (index >= 0) records_.erase(records_.begin() + index);
    return index >= 0;
  }

 protected:
  template <typename Predicate>
  int FindIndexIf(Predicate matches) const {
    const auto found = std::find_if(records_.begin(), records_.end(), matches);
    return found == records_.end() ? -1 : static_cast<int>(found - records_.begin());
  }

  std::vector<Record> records_;
};

class CAvoidGroupList : public AvoidList<AvoidGroupRecord> {
 public:
  int NextId() const;
  /// Enabled. Gives its id.
  int AddGroup(TextView name);
  /// Disabled.
  void AddTollGroup(TextView name);
  /// Enabled, with the id that roads already name.
  void RestoreGroup(int id, TextView name) {
    records_.push_back({.id = id, .enabled = true, .name = CutAvoidName(name)});
  }
  bool RemoveTollGroup() { return Remove(kTollRoadsGroupId); }
  bool IsEnabled(int id) const { return Get(id, &AvoidGroupRecord::enabled).value_or(false); }
};

class CAvoidRoadList : public AvoidList<AvoidRoadRecord> {
 public:
  int NextId() const;
  /// Enabled. Gives its id.
  int AddRoad(int group_id, int city_id, int street_id, TextView name);
  /// Disabled, in the toll group.
  void AddTollRoad(int street_id, TextView name);

  void RemoveGroup(int group_id);
  void SetGroupEnabled(int group_id, bool enabled);

  // The index of the first road that matches, or -1.
  int FindByKeys(int city_id, int street_id) const;
  int FindByGroupAndStreet(int group_id, int street_id) const;
};

}  // namespace wendomarix
