#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "mapbuild/geometry/polyline.h"
#include "mapbuild/roads/road.h"

namespace wendomarix::mapbuild {

/// A stretch of road without a junction inside. A routable one is also a line of the road graph.
struct Link {
  Polyline points;  ///< At least two, and none repeats the one before it.
  int start_peak = 0;
  int end_peak = 0;
  int road = 0;             ///< Index in `LinkNetwork::roads`.
  int level = kMinorLevel;  ///< The road's, unless mending the levels changed it.
  bool is_routable = false;
  bool is_ring = false;  ///< Part of a roundabout whose exits guidance can count.
};

/// A link as it is passed in one direction.
struct Arc {
  int link = 0;
  int from_peak = 0;
  int to_peak = 0;
  bool is_forward = true;  ///< In the order of the link's points.
};

/// How far a cut moves to fall on a vertex, since a tiny first or last step has no reliable direction.
inline constexpr double kCutToleranceMetres = 6;

struct LinkNetwork {
  const Road& RoadOf(const Link& link) const { return roads[link.road]; }
  const Road& RoadOf(int link) const { return RoadOf(links[link]); }
  Polyline PointsOf(const Arc& arc) const;
  int LinkCount() const { return static_cast<int>(links.size()); }

  /// Ends a link at an inner vertex, in a new peak. The rest becomes the last link, whose index is returned.
  int Split(int link, size_t vertex);
  /// Splits about `along` metres from the link's start. Nothing happens when the link is too short.
  std::optional<int> SplitAt(int link, double along, double tolerance);

  /// Appends both arcs of a link.
  void AddArcs(int link, std::vector<Arc>& arcs) const;
  /// Both arcs of each routable link of the levels 0 to `last_level`, whether or not cars may pass them.
  std::vector<Arc> RoutableArcs(int last_level = kMinorLevel) const;
  /// Those of them that cars may pass.
  std::vector<Arc> DrivableArcs(int last_level = kMinorLevel) const;
  bool IsDrivable(const Arc& arc) const { return arc.is_forward || !RoadOf(arc.link).is_one_way; }

  std::vector<Road> roads;  ///< Each has at least one link.
  std::vector<Link> links;
  int peak_count = 0;
};

Arc Reversed(const Arc& arc);

/// A link's length as the road graph holds it, at least 1.
long LengthMetres(const Link& link);
/// The time to drive a link at its road's limit, in tenths of a second, at least 1.
long TimeTenths(const LinkNetwork& network, const Link& link);

/// Arcs, listed by the peak that they leave.
class Departures {
 public:
  Departures(std::vector<Arc> arcs, int peak_count);

  std::span<const Arc> operator[](int peak) const {
    return std::span(arcs_).subspan(starts_[peak], starts_[peak + 1] - starts_[peak]);
  }
  int PeakCount() const { return static_cast<int>(starts_.size()) - 1; }
  /// The arcs that leave a peak are those of the indexes from `first` up to `last`.
  struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
  };
  IndexRange Range(int peak) const {
    return {static_cast<std::uint32_t>(starts_[peak]), static_cast<std::uint32_t>(starts_[peak + 1])};
  }
  const Arc& ArcAt(std::uint32_t index) const { return arcs_[index]; }
  std::uint32_t ArcCount() const { return static_cast<std::uint32_t>(arcs_.size()); }
  /// The same arcs, each turned round.
  Departures Mirrored() const;

 private:
  std::vector<Arc> arcs_;
  std::vector<size_t> starts_;
};

}  // namespace wendomarix::mapbuild
