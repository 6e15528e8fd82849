#include "mapbuild/roads/roundabouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "route/maneuvers/line_segment.h"

namespace wendomarix::mapbuild {
namespace {

// What guidance accepts as a roundabout.
constexpr size_t kMinRingLinks = 3;
constexpr size_t kMaxRingLinks = 64;
constexpr double kMaxRingMetres = 1200;
constexpr double kMaxEntryLinkMetres = 100;

constexpr double kEntryCutMetres = 80;
constexpr double kRingCutToleranceMetres = 3;
/// How far back along the ring an exit moves to get a peak of its own.
constexpr double kExitShiftMetres = 5;

/// A departure that points less than this into the ring only grazes it, and is bent outwards by as much.
constexpr double kGrazingAngle = 0.6;
constexpr double kBendMetres = 7;

/// The links of a roundabout in driving order.
using Ring = std::vector<int>;

/// One pass over the roundabouts. It knows the junctions as they were when it began.
class RingPass {
 public:
  RingPass(LinkNetwork& network, DrivingSide driving_side)
      : network_(network),
        inwards_(driving_side == DrivingSide::kRight ? 1 : -1),
        arcs_(network.RoutableArcs(), network.peak_count) {}

  std::vector<Ring> FindRings() const {
    std::vector<Ring> rings;
    for (int link = 0; link < network_.LinkCount(); ++link) {
      if (!network_.links[link].is_routable || !network_.RoadOf(link).is_roundabout) continue;
      if (Ring ring = RingFrom(link); !ring.empty()) rings.push_back(std::move(ring));
    }
    return rings;
  }

  /// An entry is only recognised where nothing departs but the ring and the way back, and a peak counts as one exit.
  void SeparateExits(int link) {
    std::vector<Arc> exits = Spokes(network_.links[link].end_peak);
    const bool has_bare_entry = std::erase_if(exits, [this](const Arc& arc) { return !network_.IsDrivable(arc); }) > 0;
    std::ranges::stable_sort(exits, {}, [&](const Arc& exit) { return InwardTurn(link, exit); });
    if (!has_bare_entry && !exits.empty()) exits.pop_back();
    for (size_t i = 0; i < exits.size(); ++i) {
      const double length = Length(network_.links[link].points), waiting = static_cast<double>(exits.size() - i);
      const std::optional<int> rest =
          network_.SplitAt(link, length - waiting * std::min(kExitShiftMetres, length / (waiting + 1)), 1);
      if (!rest) return;
      link = *rest;
      MoveStart(exits[i], network_.links[link]);
    }
  }

  void SplitToSize(Ring ring) {
    const auto length = [this](int link) { return Length(network_.links[link].points); };
    for (const int link : Ring(ring)) {
      if (length(link) <= kMaxEntryLinkMetres || Spokes(network_.links[link].start_peak).empty()) continue;
      const double along = std::min(kEntryCutMetres, length(link) / 2);
      if (const std::optional<int> rest = network_.SplitAt(link, along, kRingCutToleranceMetres)) ring.push_back(*rest);
    }
    while (ring.size() < kMinRingLinks) {
      const int longest = std::ranges::max(ring, {}, length);
      const std::optional<int> rest = network_.SplitAt(longest, length(longest) / 2, kRingCutToleranceMetres);
      if (!rest) return;
      ring.push_back(*rest);
    }
  }

  /// Guidance follows a ring by taking the innermost departure at each peak. False when that leads off this one.
  bool MakeInnermost(const Ring& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
      const int link = ring[i];
      const double ring_turn = InwardTurn(link, {.link = ring[(i + 1) % ring.size()]});
      for (const Arc& spoke : Spokes(network_.links[link].end_peak)) {
        const double turn = InwardTurn(link, spoke);
        if (!network_.IsDrivable(spoke) || turn < ring_turn) continue;
        if (turn - ring_turn < kGrazingAngle) Bend(spoke, ring_turn - turn - kGrazingAngle / 2);
        if (std::numbers::pi - turn < kGrazingAngle) Bend(spoke, std::numbers::pi - turn + kGrazingAngle / 2);
        if (InwardTurn(link, spoke) >= ring_turn) return false;
      }
    }
    return true;
  }

 private:
  /// The ring whose lowest link is `first`, or none.
  Ring RingFrom(int first) const {
    Ring ring = {first};
    double metres = 0;
    while (ring.size() <= kMaxRingLinks) {
      const Link& link = network_.links[ring.back()];
      metres += std::ceil(Length(link.points));
      const auto goes_round = [this](const Arc& arc) { return arc.is_forward && IsRoundabout(arc); };
      const std::span<const Arc> onward = arcs_[link.end_peak];
      if (metres >= kMaxRingMetres || std::ranges::count_if(onward, goes_round) != 1) break;
      const int next = std::ranges::find_if(onward, goes_round)->link;
      if (next == first) return ring;
      if (next < first) break;
      ring.push_back(next);
    }
    return {};
  }

  bool IsRoundabout(const Arc& arc) const { return network_.RoadOf(arc.link).is_roundabout; }

  /// The roads that meet the ring at a peak, pointing away from it.
  std::vector<Arc> Spokes(int peak) const {
    std::vector<Arc> spokes;
    std::ranges::copy_if(arcs_[peak], std::back_inserter(spokes),
                         [this](const Arc& arc) { return !IsRoundabout(arc); });
    return spokes;
  }

  LineSegment StartSegment(const Arc& arc) const {
    return GetLineStartSegment(Direction::kForward, WithShortSteps(network_.PointsOf(arc)));
  }

  /// The angle from the end of a ring link to a departure, as guidance sees it: positive towards the island.
  double InwardTurn(int link, const Arc& departure) const {
    const LineSegment arrival = GetLineEndSegment(Direction::kForward, WithShortSteps(network_.links[link].points));
    return inwards_ * GetSegmentAngle(arrival, StartSegment(departure));
  }

  void SetPoints(const Arc& arc, Polyline points) {
    if (!arc.is_forward) std::ranges::reverse(points);
    network_.links[arc.link].points = std::move(points);
  }

  /// Lets a spoke begin where `ring_link` does.
  void MoveStart(const Arc& spoke, const Link& ring_link) {
    Polyline points = network_.PointsOf(spoke);
    points.front() = ring_link.points.front();
    if (points.front() == points[1] || points.front() == points.back()) return;
    SetPoints(spoke, std::move(points));
    Link& link = network_.links[spoke.link];
    (spoke.is_forward ? link.start_peak : link.end_peak) = ring_link.start_peak;
  }

  /// Turns the first few metres of a spoke towards the island by an angle.
  void Bend(const Arc& spoke, double inward_angle) {
    const Polyline points = network_.PointsOf(spoke);
    const LineSegment start = StartSegment(spoke);
    const double heading =
        std::atan2(start.end.y - start.start.y, start.end.x - start.start.x) + inwards_ * inward_angle;
    const DotPoint peak = points.front();
    Polyline bent = {peak,
                     {peak.x + static_cast<int>(std::lround(kBendMetres * std::cos(heading))),
                      peak.y + static_cast<int>(std::lround(kBendMetres * std::sin(heading)))}};
    const auto beyond =
        std::ranges::find_if(points, [&](DotPoint dot) { return Distance(peak, dot) > kBendMetres + 1; });
    bent.insert(bent.end(), beyond, points.end());
    if (beyond != points.end()) SetPoints(spoke, std::move(bent));
  }

  LinkNetwork& network_;
  int inwards_;  ///< 1 when the island lies to the left.
  Departures arcs_;
};

}  // namespace

int ShapeRoundabouts(LinkNetwork& network, DrivingSide driving_side) {
  RingPass separating(network, driving_side);
  for (const Ring& ring : separating.FindRings()) {
    for (const int link : ring) separating.SeparateExits(link);
  }
  RingPass sizing(network, driving_side);
  for (const Ring& ring : sizing.FindRings()) sizing.SplitToSize(ring);

  RingPass marking(network, driving_side);
  int count = 0;
  for (const Ring& ring : marking.FindRings()) {
    if (ring.size() < kMinRingLinks || !marking.MakeInnermost(ring)) continue;
    for (const int link : ring) network.links[link].is_ring = true;
    ++count;
  }
  return count;
}

}  // namespace wendomarix::mapbuild
