#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/format/link_format.h"
#include "mapdb/format/map_format.h"
#include "platform/os/bytes.h"

namespace wendomarix {

/// The stored geometry of one link, decoded in place whatever its encoding.
class LinkShape {
 public:
  /// `record` is the link's whole record; `base` is the corner of its grid cell.
  LinkShape(std::uint32_t encoding, ByteView record, DotPoint base)
      : encoding_(encoding),
        record_(record),
        steps_(record.From(StepsOffset(encoding))),
        first_(encoding >= map_format::kAbsoluteEncoding
                   ? AbsoluteFirstPoint(record)
                   : DotPoint{base.x + record.U16(map_format::gridded_link::kX),
                              base.y + record.U16(map_format::gridded_link::kY)}) {}

  /// The least that a record of the encoding holds.
  static std::int64_t MinRecordSize(std::uint32_t encoding);

  DotPoint FirstPoint() const { return first_; }
  /// Whether the link is stored as one segment, which may have length 0.
  bool IsOneSegment() const { return encoding_ == map_format::kSegmentEncoding; }
  /// The segment of a link stored as one.
  DotSegment OneSegment() const {
    return {
        first_,
        {first_.x + record_.I16(map_format::segment_link::kDx), first_.y + record_.I16(map_format::segment_link::kDy)}};
  }

  /// A box that holds the link; tight only for the encodings 2 and 255.
  DotBox Limits() const;

  /// The cheap test, by the link's limits, of whether any of its segments can lie in `window`.
  bool MayTouch(const DotBox& window) const;

  /// Calls `visit(const DotSegment&)` for each segment in order. None has length 0.
  template <typename Visit>
  void ForEachSegment(Visit&& visit) const;

  /// Whether `test(const DotSegment&)` holds for a segment; tests them in order up to the first for which it does.
  template <typename Test>
  bool AnySegment(Test&& test) const;

  /// Replaces the contents of `points`, so that a caller with many links can keep one buffer.
  void DecodeInto(std::vector<DotPoint>& points) const;
  /// The same, but a step of length 0 repeats its point.
  void DecodeStoredPointsInto(std::vector<DotPoint>& points) const;

 private:
  static std::size_t StepsOffset(std::uint32_t encoding) {
    using namespace map_format;
    if (encoding >= kAbsoluteEncoding) return absolute_link::kSteps;
    return encoding == kIndexedEncoding ? indexed_link::kSteps : delta_link::kSteps;
  }
  static DotPoint AbsoluteFirstPoint(ByteView record);
  DotBox AbsoluteLimits() const;

  /// Calls `step(dx, dy)` for each stored step in order, including those of length 0, up to the first for which it
  /// gives true, and gives whether one did.
  template <typename Step>
  bool AnyStep(Step&& step) const;

  std::uint32_t encoding_;
  ByteView record_;
  ByteView steps_;
  DotPoint first_;
};

inline DotBox LinkShape::Limits() const {
  using namespace map_format;
  if (encoding_ >= kAbsoluteEncoding) return AbsoluteLimits();
  if (encoding_ == kIndexedEncoding) {
    const auto edge = [](int first, int reach) { return std::max(0, (first >> kCoarseShift) + reach) * kCoarseDots; };
    return {edge(first_.x, -record_.U8(indexed_link::kLeft)), edge(first_.x, record_.U8(indexed_link::kRight)),
            edge(first_.y, -record_.U8(indexed_link::kDown)), edge(first_.y, record_.U8(indexed_link::kUp))};
  }
  if (IsOneSegment()) return DotBox::Spanning(OneSegment().start, OneSegment().end);
  return DotBox::Around(first_, encoding_ * delta_link::kReachPerPoint, kNoExtent);
}

inline bool LinkShape::MayTouch(const DotBox& window) const {
  return IsOneSegment() || encoding_ == map_format::kIndexedEncoding ? Limits().Touches(window)
                                                                     : Limits().Overlaps(window);
}

template <typename Visit>
void LinkShape::ForEachSegment(Visit&& visit) const {
  AnySegment([&](const DotSegment& segment) {
    visit(segment);
    return false;
  });
}

template <typename Test>
bool LinkShape::AnySegment(Test&& test) const {
  DotPoint point = first_;
  return AnyStep([&](int dx, int dy) {
    if (dx == 0 && dy == 0) return false;
    const DotSegment segment{point, {point.x + dx, point.y + dy}};
    point = segment.end;
    return test(segment);
  });
}

template <typename Step>
bool LinkShape::AnyStep(Step&& step) const {
  if (IsOneSegment())
    return step(record_.I16(map_format::segment_link::kDx), record_.I16(map_format::segment_link::kDy));
  for (std::int64_t at = 0; steps_.Contains(at, map_format::kStepSize); at += map_format::kStepSize) {
    if (step(steps_.I8(at), steps_.I8(at + 1))) return true;
  }
  return false;
}

}  // namespace wendomarix
