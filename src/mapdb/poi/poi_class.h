#pragma once

#include <functional>
#include <optional>

#include "mapdb/dots.h"
#include "mapdb/index_range.h"
#include "mapdb/packed_table.h"
#include "platform/os/bytes.h"

namespace wendomarix {

/// The points of one combination of category, sub-category and type. They are numbered from 0.
class PoiClass {
 public:
  /// Receives a point's number and position. The walk ends when it gives false.
  using Visitor = std::function<bool(int point, DotPoint position)>;

  /// Nothing when one of the class's tables leaves the file.
  static std::optional<PoiClass> Read(ByteView record, ByteView data_area);

  int Category() const { return category_; }
  int SubCategory() const { return sub_category_; }
  int Type() const { return type_; }
  int PointCount() const { return static_cast<int>(names_.Count()); }

  /// The 0-based global number of the link that the point lies on; -1 for none.
  int LinkOf(int point) const { return links_.At(point + 1) - 1; }
  /// The 1-based position of the point's record in the coded names; 0 for none.
  int NamePositionOf(int point) const { return names_.At(point + 1); }
  std::optional<DotPoint> PositionOf(int point) const;

  /// Visits the points inside `box` in stored order. False when the visitor ended the walk.
  bool ForEachPointIn(const DotBox& box, const Visitor& visit) const;

 private:
  bool VisitRow(ByteView row, const DotBox& box, const Visitor& visit) const;
  bool VisitPoints(IndexRange points, DotPoint base, const DotBox& box, const Visitor& visit) const;
  DotPoint ReadPosition(std::int64_t point, DotPoint base) const;

  int category_ = 0;
  int sub_category_ = 0;
  int type_ = 0;
  int cell_size_ = 0;  ///< 0 without a grid.
  ByteView rows_;
  ByteView columns_;
  ByteView points_;
  PackedTable links_;
  PackedTable names_;
};

}  // namespace wendomarix
