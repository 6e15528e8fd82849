#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "mapbuild/geometry/polyline.h"

namespace wendomarix::mapbuild {

/// Finds the nearest of many numbered items within a fixed reach.
class NearbyIndex {
 public:
  explicit NearbyIndex(int reach) : reach_(reach) {}

  /// An item is only ever found by a search in its own `group`.
  void Add(int item, const DotBox& box, int group = 0) {
    ForEachCell(box, group, [&](uint64_t cell) { cells_[cell].push_back(item); });
  }
  void Add(int item, DotPoint dot, int group = 0) { Add(item, DotBox::Spanning(dot, dot), group); }

  /// The item for which `distance_to` gives the least, unless that is beyond the reach.
  template <typename DistanceTo>
  std::optional<int> Nearest(DotPoint dot, DistanceTo distance_to, int group = 0) const {
    std::optional<int> nearest;
    double least = reach_;
    ForEachCell(DotBox::Around(dot, reach_, {kMaxDot, kMaxDot}), group, [&](uint64_t cell) {
      const auto found = cells_.find(cell);
      if (found == cells_.end()) return;
      for (const int item : found->second) {
        if (const double distance = distance_to(item); distance < least) least = distance, nearest = item;
      }
    });
    return nearest;
  }

 private:
  template <typename Visit>
  void ForEachCell(const DotBox& box, int group, Visit visit) const {
    for (int y = box.min_y / reach_; y <= box.max_y / reach_; ++y) {
      for (int x = box.min_x / reach_; x <= box.max_x / reach_; ++x) {
        visit(static_cast<uint64_t>(group) << 32 | uint64_t{static_cast<uint16_t>(y)} << 16 | static_cast<uint16_t>(x));
      }
    }
  }

  int reach_;  ///< Also the side of a cell.
  std::unordered_map<uint64_t, std::vector<int>> cells_;
};

}  // namespace wendomarix::mapbuild
