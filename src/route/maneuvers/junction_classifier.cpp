#include "route/maneuvers/junction_classifier.h"

#include <algorithm>
#include <cmath>

#include "route/graph/backbone.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/junction_reader.h"
#include "route/maneuvers/maneuver_word.h"
#include "route/maneuvers/roundabout.h"

namespace wendomarix {
namespace {

using enum ManeuverCode;

// Angles in radians.
constexpr double kStraightAngle = 0.75;               ///< Up to here the road goes straight on.
constexpr double kUTurnAngle = kHalfTurn - 0.2;       ///< From here a turn is a U-turn...
constexpr double kWideUTurnAngle = kHalfTurn - 0.75;  ///< ...or from here, on to a short one-way line.
constexpr double kNeighbourAngle = 1.0;               ///< A branch nearer than this to the one taken may confuse.
constexpr double kForkAngle = 0.5;                    ///< Two branches no further apart are a fork.

/// Roundabouts begin with a line no longer than this, and a fork on to a shorter one may be a slip road's turn.
constexpr int kShortLineM = 100;

/// Without a backbone to say so, main roads are those of the levels above this one.
constexpr int kFirstMinorLevel = 3;

ManeuverCode TurnBy(double angle, double u_turn_angle) {
  if (std::abs(angle) <= kStraightAngle) return kContinue;
  if (std::abs(angle) >= u_turn_angle) return kUTurn;
  return angle > 0 ? kTurnLeft : kTurnRight;
}

ManeuverCode RoundaboutExitBy(double angle) {
  if (std::abs(angle) <= kStraightAngle) return kRoundaboutStraight;
  if (std::abs(angle) >= kWideUTurnAngle) return kRoundaboutBack;
  return angle > 0 ? kRoundaboutLeft : kRoundaboutRight;
}

/// A junction on the route.
struct Choice {
  int item = 0;  ///< The one that arrives.
  LineSegment arrival;
  JunctionBranch taken;
  std::vector<JunctionBranch> others;
  double angle_after_next = 0;  ///< Of the line after the one taken, from `arrival`; 0 when there is none.

  /// A turn or, for going straight on, the sides on which other roads leave.
  ManeuverWord PlainWord(double u_turn_angle) const {
    const ManeuverCode code = TurnBy(taken.angle, u_turn_angle);
    if (code != kContinue) return code;
    int sides = 0;
    for (const JunctionBranch& branch : others) {
      if (branch.angle > kStraightAngle) sides |= ManeuverWord::kBranchOnLeft;
      if (branch.angle < -kStraightAngle) sides |= ManeuverWord::kBranchOnRight;
    }
    return {kContinue, sides};
  }

  /// Whether another branch leaves close beside the one taken: on its left for `sign` 1, on its right for -1.
  bool HasNeighbour(int sign) const {
    return std::any_of(others.begin(), others.end(), [&](const JunctionBranch& branch) {
      const double angle = sign * GetSegmentAngle(taken.start_segment, branch.start_segment);
      return angle > 0 && angle < kNeighbourAngle;
    });
  }
};

/// Each step classifies one junction, or several that make one maneuver, and gives the item to go on with; nothing
/// when a shape is missing.
class Classifier {
 public:
  Classifier(const CRoadGraph& graph, std::span<PathItem> items, const MapList& map)
      : graph_(graph), items_(items), junctions_(graph, map) {}

  std::optional<double> Run(int first_item) {
    const std::optional<LineSegment> start = junctions_.EndSegment(items_.back().line, items_.back().direction);
    std::optional<int> item = static_cast<int>(items_.size()) - 1;
    while (start && item && *item > first_item) item = Step(*item);
    if (!start || !item) return std::nullopt;
    return GetSegmentAngle(kNorthSegment, *start);
  }

 private:
  std::optional<int> Step(int item) {
    const std::optional<Choice> choice = ReadChoice(item);
    if (!choice) return std::nullopt;
    items_[item].turn_value = static_cast<float>(choice->taken.angle);
    return MayEnterRoundabout(*choice) ? ClassifyRoundaboutEntry(*choice) : ClassifyPlainJunction(*choice);
  }

  std::optional<Choice> ReadChoice(int item) const {
    std::optional<Junction> junction = junctions_.JunctionAfter(items_[item].line, items_[item].direction);
    if (!junction) return std::nullopt;
    Choice choice{.item = item, .arrival = junction->arrival, .others = std::move(junction->branches)};
    int taken = 0;
    for (int i = 0; i < std::ssize(choice.others); ++i) {
      if (choice.others[i].line == items_[item - 1].line) taken = i;
    }
    if (!choice.others.empty()) {
      choice.taken = choice.others[taken];
      choice.others.erase(choice.others.begin() + taken);
    }
    if (item > 1) {
      const std::optional<double> angle = AngleOnTo(choice, item - 2);
      if (!angle) return std::nullopt;
      choice.angle_after_next = *angle;
    }
    return choice;
  }

  /// From the direction of arrival to the start of a later item's line.
  std::optional<double> AngleOnTo(const Choice& choice, int item) const {
    const std::optional<LineSegment> start = junctions_.StartSegment(items_[item].line, items_[item].direction);
    if (!start) return std::nullopt;
    return GetSegmentAngle(choice.arrival, *start);
  }

  bool MayEnterRoundabout(const Choice& choice) const {
    const auto leads_on = [&](const JunctionBranch& branch) { return branch.line != items_[choice.item].line; };
    const auto ways_on = std::count_if(choice.others.begin(), choice.others.end(), leads_on) + leads_on(choice.taken);
    const int next_line = items_[choice.item - 1].line;
    return ways_on <= 1 && graph_.LineLength(next_line) <= kShortLineM &&
           graph_.GetLineDirection(next_line) != Direction::kEither;
  }

  std::optional<int> ClassifyRoundaboutEntry(const Choice& choice) {
    using enum RoundaboutWalk::Outcome;
    const RoundaboutWalk walk = FollowRoundabout(graph_, junctions_, items_, choice.item - 1);
    if (walk.outcome == kUnreadableShape) return std::nullopt;
    if (walk.outcome == kNoRoundabout) return Decide(choice.item, choice.PlainWord(kWideUTurnAngle));
    if (walk.outcome == kHoldsDestination) {
      Decide(choice.item, kRoundaboutDestination);
      return 0;
    }
    const std::optional<double> angle = AngleOnTo(choice, walk.exit_item);
    if (!angle) return std::nullopt;
    PathItem& entering = items_[choice.item];
    entering.turn_value = static_cast<float>(*angle);
    entering.roundabout = RoundaboutShape{entering.turn_value};
    Decide(choice.item, {RoundaboutExitBy(*angle), walk.exit_number});
    return walk.exit_item;
  }

  int ClassifyPlainJunction(const Choice& choice) {
    if (ReturnsToLineBefore(choice)) return Decide(choice.item, kUTurn);
    const double angle = choice.taken.angle;
    const bool close_left = choice.HasNeighbour(1);
    const bool close_right = choice.HasNeighbour(-1);
    if (close_left && close_right) {
      return Decide(choice.item, std::abs(angle) <= kStraightAngle ? kContinue : kMiddleOfFork);
    }
    // A neighbour on the side to which the road bends anyway confuses nobody.
    if (close_right && angle >= -kForkAngle) {
      return angle > kStraightAngle ? Decide(choice.item, kTurnLeft) : ClassifyFork(choice, kKeepLeft);
    }
    if (close_left && angle <= kForkAngle) {
      return angle < -kStraightAngle ? Decide(choice.item, kTurnRight) : ClassifyFork(choice, kKeepRight);
    }
    return Decide(choice.item, choice.PlainWord(kUTurnAngle));
  }

  bool ReturnsToLineBefore(const Choice& choice) const {
    if (choice.item + 1 == std::ssize(items_)) return false;
    const PathItem& before = items_[choice.item + 1];
    return choice.taken.line == before.line && choice.taken.direction != before.direction;
  }

  int ClassifyFork(const Choice& choice, ManeuverCode keep) {
    const int item = choice.item;
    const bool turns_next =
        keep == kKeepLeft ? choice.angle_after_next > kForkAngle : choice.angle_after_next < -kStraightAngle;
    if (turns_next && IsSlipRoad(item - 1)) return Decide(item - 1, keep == kKeepLeft ? kTurnLeft : kTurnRight);
    return Decide(item, NeedsKeep(choice, keep) ? keep : kContinue);
  }

  /// Whether the fork on to an item's line and the turn at its end are told as one turn. The entry of a roundabout
  /// must be examined by itself, or its exits would not be counted.
  bool IsSlipRoad(int item) const {
    const int line = items_[item].line;
    const int next_line = items_[item - 1].line;
    return graph_.LineLength(line) < kShortLineM && line != next_line && !graph_.IsRoundaboutLine(next_line);
  }

  bool NeedsKeep(const Choice& choice, ManeuverCode keep) const {
    const auto gap = [&](const JunctionBranch& branch) { return std::abs(choice.taken.angle - branch.angle); };
    const JunctionBranch& rival = *std::min_element(choice.others.begin(), choice.others.end(),
                                                    [&](const auto& a, const auto& b) { return gap(a) < gap(b); });
    if (graph_.LevelCount() == graph_format::kHierarchyLevelCount) {
      const int line = items_[choice.item].line;
      const int minor_level = graph_.GetBackbone() ? graph_.GetBackbone()->LevelCount() : kFirstMinorLevel;
      if (IsLevelBoundaryCrossed(graph_, line, items_[choice.item - 1].line, minor_level)) return true;
      // Keeping to the kerb on a main road, past a minor one, needs no word.
      const bool keeps_to_kerb = (keep == kKeepRight) == (graph_.GetDrivingSide() == DrivingSide::kRight);
      const int first_minor_line = graph_.LevelStart(minor_level);
      if (keeps_to_kerb && line < first_minor_line && rival.line >= first_minor_line) return false;
    }
    return gap(rival) <= kForkAngle;
  }

  /// Gives the next item.
  int Decide(int item, ManeuverWord word) {
    items_[item].maneuver_word = word.Bits();
    return item - 1;
  }

  const CRoadGraph& graph_;
  std::span<PathItem> items_;
  JunctionReader junctions_;
};

}  // namespace

std::optional<double> ClassifyManeuvers(const CRoadGraph& graph, std::span<PathItem> items, const MapList& map,
                                        int first_item) {
  if (first_item < 0 || first_item >= std::ssize(items)) return std::nullopt;
  for (PathItem& item : items.subspan(first_item)) {
    item.maneuver_word = ManeuverWord(kContinue).Bits();
    item.turn_value = 0;
    item.roundabout.reset();
  }
  const std::optional<double> start_heading = Classifier(graph, items, map).Run(first_item);
  if (!start_heading) graph.ShowError(u"Invalid line pointer", u"Error");
  return start_heading;
}

bool IsLevelBoundaryCrossed(const RoadNetwork& graph, int line_a, int line_b, int level) {
  return (line_a < graph.LevelStart(level)) != (line_b < graph.LevelStart(level));
}

}  // namespace wendomarix
