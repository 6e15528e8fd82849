#include "mapdb/links/link_shape.h"

#include "mapdb/map_page.h"

namespace wendomarix {
namespace {

using namespace map_format;

std::size_t StepsOffset(std::uint32_t encoding) {
  if (encoding >= kAbsoluteEncoding) return absolute_link::kSteps;
  return encoding == kIndexedEncoding ? indexed_link::kSteps : delta_link::kSteps;
}

DotPoint ReadFirstPoint(std::uint32_t encoding, ByteView record, DotPoint base) {
  if (encoding >= kAbsoluteEncoding) return ReadPointRecord(record, absolute_link::kFirstPoint);
  return {base.x + record.U16(gridded_link::kX), base.y + record.U16(gridded_link::kY)};
}

}  // namespace

LinkShape::LinkShape(std::uint32_t encoding, ByteView record, DotPoint base)
    : encoding_(encoding),
      record_(record),
      steps_(record.From(StepsOffset(encoding))),
      first_(ReadFirstPoint(encoding, record, base)) {}

std::int64_t LinkShape::MinRecordSize(std::uint32_t encoding) {
  if (encoding >= kIndexedEncoding) return StepsOffset(encoding);
  return encoding == kSegmentEncoding ? segment_link::kSize : delta_link::Size(encoding);
}

DotBox LinkShape::Limits() const {
  if (encoding_ >= kAbsoluteEncoding) {
    const auto [min_x, max_x] = ReadPointRecord(record_, absolute_link::kXRange);
    const auto [min_y, max_y] = ReadPointRecord(record_, absolute_link::kYRange);
    return {min_x, max_x, min_y, max_y};
  }
  if (encoding_ == kIndexedEncoding) {
    const auto edge = [](int first, int reach) { return std::max(0, (first >> kCoarseShift) + reach) * kCoarseDots; };
    return {edge(first_.x, -record_.U8(indexed_link::kLeft)), edge(first_.x, record_.U8(indexed_link::kRight)),
            edge(first_.y, -record_.U8(indexed_link::kDown)), edge(first_.y, record_.U8(indexed_link::kUp))};
  }
  if (IsOneSegment()) {
    return DotBox::Spanning(first_,
                            {first_.x + record_.I16(segment_link::kDx), first_.y + record_.I16(segment_link::kDy)});
  }
  return DotBox::Around(first_, encoding_ * delta_link::kReachPerPoint, kNoExtent);
}

bool LinkShape::MayTouch(const DotBox& window) const {
  return IsOneSegment() || encoding_ == kIndexedEncoding ? Limits().Touches(window) : Limits().Overlaps(window);
}

void LinkShape::DecodeInto(std::vector<DotPoint>& points) const {
  points.assign(1, first_);
  ForEachSegment([&](const DotSegment& segment) { points.push_back(segment.end); });
}

void LinkShape::DecodeStoredPointsInto(std::vector<DotPoint>& points) const {
  points.assign(1, first_);
  ForEachStep([&](int dx, int dy) { points.push_back({points.back().x + dx, points.back().y + dy}); });
}

}  // namespace wendomarix
