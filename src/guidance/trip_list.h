#pragma once

#include <vector>

#include "records/address_record.h"

namespace wendomarix {

/// The trip that is being driven.
class CTripList {
 public:
  CTripList() = default;
  CTripList(Text name, std::vector<AddressRecord> waypoints)
      : name_(std::move(name)), waypoints_(std::move(waypoints)) {}

  /// Of its file, without folder and ending.
  const Text& GetName() const { return name_; }
  int GetCount() const { return static_cast<int>(waypoints_.size()); }
  /// An empty record for an index outside the list.
  AddressRecord GetAt(int index) const { return Has(index) ? waypoints_[index] : AddressRecord(); }
  Text GetNameAt(int index) const { return GetAt(index).name; }

  /// The waypoint that is being driven to. An index outside the list is ignored.
  int GetCurrentIndex() const { return current_index_; }
  void SetCurrentIndex(int index) {
    if (Has(index)) current_index_ = index;
  }

  void RemoveAll() {
    waypoints_.clear();
    current_index_ = 0;
  }

 private:
  bool Has(int index) const { return index >= 0 && index < GetCount(); }

  Text name_;
  std::vector<AddressRecord> waypoints_;
  int current_index_ = 0;
};

}  // namespace wendomarix
