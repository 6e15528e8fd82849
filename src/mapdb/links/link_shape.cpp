/*
 * Decodes a link's stored steps into a list of points and reads the limits and first point that
 * only the absolute encodings store. Both decoders start the list with the first point and add one
 * running sum per step.
 */
#include "mapdb/links/link_shape.h"

#include "mapdb/map_page.h"

namespace wendomarix {

using namespace map_format;
std::int64_t LinkShape::MinRecordSize(std::uint32_t encoding) {
  // The minimum ends where the steps begin, so a record of these encodings may hold no step at
  // all.
  if (encoding >= kIndexedEncoding) return StepsOffset(encoding);
  return encoding == kSegmentEncoding ? segment_link::kSize : delta_link::Size(encoding);
}

DotBox LinkShape::AbsoluteLimits() const {
  const auto [min_x, max_x] = ReadPointRecord(record_, absolute_link::kXRange);
  const auto [min_y, max_y] = ReadPointRecord(record_, absolute_link::kYRange);
  return {min_x, max_x, min_y, max_y};
}

DotPoint LinkShape::AbsoluteFirstPoint(ByteView record) { return ReadPointRecord(record, absolute_link::kFirstPoint); }

void LinkShape::DecodeInto(std::vector<DotPoint>& points) const {
  points.assign(1, first_);
  ForEachSegment([&](const DotSegment& segment) { points.push_back(segment.end); });
}

void LinkShape::DecodeStoredPointsInto(std::vector<DotPoint>& points) const {
  points.assign(1, first_);
  // The constant false keeps `AnyStep` going through the last step.
  AnyStep([&](int dx, int dy) {
    points.push_back({points.back().x + dx, points.back().y + dy});
    return false;
  });
}

}  // namespace wendomarix
