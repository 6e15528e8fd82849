#pragma once

#include "route/graph/line_flag_array.h"

namespace wendomarix {

/// Keeps a search on a large graph off the local streets in the middle of its way. The search starts freely, keeps to
/// the upper levels once it has met enough of their lines, and stays inside the destination area once it has reached
/// that area's core.
class LevelFilter {
 public:
  /// When reaching the core confines the search to the destination area.
  enum class AreaEntry { kOnceRestricted, kAtOnce };

  LevelFilter(int first_local_line, AreaEntry area_entry)
      : first_local_line_(first_local_line), area_entry_(area_entry) {}

  /// To be asked about every departure, in the order in which the search meets them.
  bool Admits(int line, AreaMark mark) {
    const bool is_upper = line < first_local_line_;
    if (is_upper && !IsRestricted()) ++upper_departures_;
    if (mark == AreaMark::kCore && (IsRestricted() || area_entry_ == AreaEntry::kAtOnce)) in_area_ = true;
    return in_area_ ? mark != AreaMark::kNone : is_upper || !IsRestricted();
  }

 private:
  static constexpr int kFreeUpperDepartures = 40;

  bool IsRestricted() const { return upper_departures_ > kFreeUpperDepartures; }

  int first_local_line_;
  AreaEntry area_entry_;
  int upper_departures_ = 0;
  bool in_area_ = false;
};

}  // namespace wendomarix
