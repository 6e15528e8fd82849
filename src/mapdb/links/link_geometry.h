#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/map_page.h"

namespace wendomarix {

// A percent is always the share of a link that is left to its END: 100 at its first point, 0 at its last.
// A page without link geometry is reported in a message and gives no result.

inline constexpr int kWholeLinkPercent = 100;

constexpr int ClampPercent(int percent) { return std::clamp(percent, 0, kWholeLinkPercent); }

/// The link's points in order; none when it cannot be read.
std::vector<DotPoint> GetLineForLink(const MapObject& link);

/// A box that holds the link, not always tightly.
std::optional<DotBox> GetLimitsForLink(const MapObject& link);

struct PointOnLink {
  ExactDotPoint point;
  int segment = 0;  ///< Index of the point at which its segment starts; -1 on a link of one point.
};

std::optional<PointOnLink> FindPointOnLink(const MapObject& link, int percent);

/// The same for a percent that is first clamped to 0..100.
std::optional<ExactDotPoint> FindPointByPercent(const MapObject& link, int percent);

/// How far along a link a point near it lies.
struct LinkProgress {
  int percent = 0;
  double fraction_from_start = 0;  ///< Neither rounded nor limited to 1.
  double length_metres = 0;        ///< Of the whole link.
};

/// Measures up to the start of the nearest segment, and from there straight to the point itself, not to its foot.
LinkProgress FindPercentToEnd(const MapObject& link, ExactDotPoint point, double metres_per_dot);

}  // namespace wendomarix
