#include "display/render/line_clipper.h"

#include <cmath>

namespace wendomarix {
namespace {

/// From this shift of the transform on, lines are thinned.
constexpr int kThinningShift = 13;
/// Lines and areas have finer deltas than their delta forms, so more of their points can go.
constexpr int kFineLineStep = 3;
constexpr int kLongestDelta = 128;
/// Puts the corners so far out that a line between two of them stays clear of the square.
constexpr double kCornerDistance = 1.42;

}  // namespace

LineClipper::LineClipper(const ViewTransform& transform, const PageDesc& page) : transform_(transform) {
  const int thinning = transform.shift - kThinningShift;
  if (page.HasLinkGeometry()) {
    delta_scale_ = 1 << std::min<std::uint32_t>(page.simplified_shift, transform.shift);
  } else if (page.object_type == ObjectType::kDeltaLines || page.object_type == ObjectType::kDeltaAreas) {
    delta_scale_ = 1 << map_format::delta_record::kDeltaShift;
    if (thinning >= 0) line_step_ = 1 << thinning;
  } else if (thinning >= 0) {
    line_step_ = kFineLineStep << thinning;
  }
  ComputeLineMargin();
}

// The square leaves room for one step between kept points, so a line is off the raster before it is cut.
void LineClipper::ComputeLineMargin() {
  margin_ = static_cast<std::int64_t>(std::ldexp(transform_.HalfDiagonal(), transform_.shift - Rotation::kOneShift)) +
            std::int64_t{kLongestDelta} * delta_scale_ * line_step_;

  const auto pixels = [this](std::int64_t rotated) {
    return static_cast<std::int64_t>(static_cast<double>(rotated) * kCornerDistance) / (1 << transform_.shift);
  };
  const auto corner = [&](std::int64_t x, std::int64_t y) {
    const auto [cos, sin] = transform_.rotation;
    return transform_.FromMiddle(pixels(x * cos + y * sin), pixels(y * cos - x * sin));
  };
  corners_ = {corner(-margin_, margin_), corner(margin_, margin_), corner(margin_, -margin_),
              corner(-margin_, -margin_)};
}

std::span<const Point> LineClipper::Clip(DotPoint first, ByteView deltas) {
  points_.clear();
  region_ = kInside;
  DotOffset point = transform_.OffsetOf(first);
  AddClippedPoint(point);

  int skipped = 0;
  for (std::int64_t at = 0; deltas.Contains(at, map_format::kDeltaSize); at += map_format::kDeltaSize) {
    point.x += deltas.I8(at) * delta_scale_;
    point.y += deltas.I8(at + 1) * delta_scale_;
    if (++skipped < line_step_) continue;
    AddClippedPoint(point);
    skipped = 0;
  }
  if (skipped > 0) AddClippedPoint(point);
  return points_;
}

LineClipper::Region LineClipper::RegionOf(DotOffset point) const {
  if (point.x > margin_) return point.y < -margin_ ? kSouth : kEast;
  if (point.x < -margin_) return point.y > margin_ ? kNorth : kWest;
  if (point.y > margin_) return kNorth;
  return point.y < -margin_ ? kSouth : kInside;
}

void LineClipper::AddClippedPoint(DotOffset point) {
  const Region region = RegionOf(point);
  if (region == kInside) {
    points_.push_back(transform_.Project(point));
  } else if (region != region_) {
    points_.push_back(corners_[region]);
  }
  region_ = region;
}

}  // namespace wendomarix
