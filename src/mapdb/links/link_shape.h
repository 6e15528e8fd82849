#pragma once

#include <cstdint>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/format/link_format.h"
#include "platform/os/bytes.h"

namespace wendomarix {

/// The stored geometry of one link, decoded in place whatever its encoding.
class LinkShape {
 public:
  /// `record` is the link's whole record; `base` is the corner of its grid cell.
  LinkShape(std::uint32_t encoding, ByteView record, DotPoint base);

  /// The least that a record of the encoding holds.
  static std::int64_t MinRecordSize(std::uint32_t encoding);

  DotPoint FirstPoint() const { return first_; }
  /// Whether the link is stored as one segment, which may have length 0.
  bool IsOneSegment() const { return encoding_ == map_format::kSegmentEncoding; }

  /// A box that holds the link; tight only for the encodings 2 and 255.
  DotBox Limits() const;

  /// The cheap test, by the link's limits, of whether any of its segments can lie in `window`.
  bool MayTouch(const DotBox& window) const;

  /// Calls `visit(const DotSegment&)` for each segment in order. None has length 0.
  template <typename Visit>
  void ForEachSegment(Visit&& visit) const;

  /// Replaces the contents of `points`, so that a caller with many links can keep one buffer.
  void DecodeInto(std::vector<DotPoint>& points) const;
  /// The same, but a step of length 0 repeats its point.
  void DecodeStoredPointsInto(std::vector<DotPoint>& points) const;

 private:
  template <typename Step>
  void ForEachStep(Step&& step) const;

  std::uint32_t encoding_;
  ByteView record_;
  ByteView steps_;
  DotPoint first_;
};

template <typename Visit>
void LinkShape::ForEachSegment(Visit&& visit) const {
  DotPoint point = first_;
  ForEachStep([&](int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    const DotSegment segment{point, {point.x + dx, point.y + dy}};
    point = segment.end;
    visit(segment);
  });
}

template <typename Step>
void LinkShape::ForEachStep(Step&& step) const {
  if (IsOneSegment()) {
    step(record_.I16(map_format::segment_link::kDx), record_.I16(map_format::segment_link::kDy));
    return;
  }
  for (std::int64_t at = 0; steps_.Contains(at, map_format::kStepSize); at += map_format::kStepSize) {
    step(steps_.I8(at), steps_.I8(at + 1));
  }
}

}  // namespace wendomarix
