/*
 * Scores the road pieces near a fix and keeps the good ones as the history from which the next fix
 * starts. SelectCandidates has to run first, since it refills the candidate table and measures
 * each piece against the prediction. ScoreCandidates then merges the old history into that table,
 * checks whether the vehicle has left its road, and starts a RatingPass from every piece marked
 * in_area. The passes write scores and chosen flags into the shared table, so later ones build on
 * earlier ones. RebuildHistory finally turns the table into the new history.
 */
#include "guidance/matcher/candidate_rating.h"

#include <algorithm>
#include <cmath>

#include "guidance/matcher/match_geometry.h"
#include "route/graph/road_network.h"
#include "route/route.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMostCandidates = 300;
constexpr std::size_t kMostHistoryEntries = 200;
constexpr std::size_t kMostNeighbours = 128;

/// A piece must score more than this to stay in the history.
constexpr double kGoodScore = 0.5;
// Just above kGoodScore, so that a piece raised to it passes the strict test in RebuildHistory but
// loses to one that really fits.
constexpr double kJustGoodScore = 0.51;
/// The direction of a piece shorter than this, in dots, says little about its road.
constexpr double kShortPiece = 20;
// At this weight a deviation of 30 degrees halves the score: 3 * 30 / 90 = 1, and 1 / (1 + 1 * 1)
// = 0.5.
constexpr double kFullHeadingWeight = 3;
/// About 30 degrees.
constexpr double kOffHeadingCosine = 0.866;
constexpr int kLastFlooredAge = 3;
constexpr int kMostKeepAliveFixes = 2;
constexpr double kRouteBonus = 0.1;
constexpr int kRouteWindowItems = 10;

/// A slow vehicle's heading is less sure.
double HeadingWeight(double speed) {
  constexpr std::pair<double, double> kWeightsBelow[] = {{7, 1.0}, {10, 1.4}, {12, 1.8}, {15, 2.0}};
  for (const auto& [limit, weight] : kWeightsBelow) {
    if (speed < limit) return weight;
  }
  return kFullHeadingWeight;
}

void Measure(AlgorCandidate& candidate, DotPoint predicted) {
  const PieceProjection projection = ProjectOnSegment(predicted, candidate);
  candidate.distance = projection.distance;
  candidate.foot_inside = projection.foot_inside;
}

// Marks the pieces that carry on from the last fix as starting points. If no history entry lies
// near the prediction, every candidate becomes one and the road is sought afresh.
void MergeHistory(MatchState& state) {
  bool history_is_near = false;
  for (const AlgorHistoryEntry& entry : state.history) {
    if (!SegmentMeetsRect(SearchBoxAround(state.predicted), entry)) continue;
    history_is_near = true;
    auto same = std::ranges::find_if(state.candidates, [&](const AlgorCandidate& candidate) {
      return candidate.link == entry.link && candidate.piece == entry.piece;
    });
    if (same == state.candidates.end()) {
      if (state.candidates.size() == kMostCandidates) continue;
      // The table was filled around the fix, while this box lies around the prediction, so a
      // history piece may be missing. Its stored distance belongs to the last prediction and is
      // measured again.
      same = state.candidates.insert(same, entry);
      Measure(*same, state.predicted);
    }
    same->in_area = true;
    // Scores only rise during the passes, so the last fix's score, with any route bonus in it,
    // must go first.
    same->score = 0;
    same->chosen = entry.chosen;
  }
  if (history_is_near) return;
  for (AlgorCandidate& candidate : state.candidates) candidate.in_area = true;
}

// The cosine is absolute, so driving the other way along the road does not count as leaving it.
// Without velocity it is NaN and the answer is false.
bool IsChosenRoadOffHeading(const MatchState& state) {
  const auto chosen = std::ranges::find_if(state.candidates, &AlgorCandidate::chosen);
  return chosen != state.candidates.end() && CosineBetween(VectorOf(*chosen), state.fix.velocity) < kOffHeadingCosine;
}

/// The lines that can be driven on from the piece's own.
std::vector<int> ListEdgesAtNode(const RoadNetwork& graph, const AlgorSegment& piece) {
  std::vector<int> lines;
  for (const Direction way : {Direction::kForward, Direction::kBackward}) {
    if (piece.allowed != way && piece.allowed != Direction::kEither) continue;
    for (const Departure departure : graph.GetPeakLines(graph.ExitPeak(piece.link, way))) {
      if (lines.size() < kMostNeighbours) lines.push_back(departure.line);
    }
  }
  return lines;
}

/// Rates one candidate, and passes the rating on through its junctions.
class RatingPass {
 public:
  RatingPass(MatchState& state, AlgorCandidate& source)
      : state_(state),
        source_(source),
        heading_(GetDirectionAngle(state.fix.velocity)),
        weight_(HeadingWeight(std::hypot(state.fix.velocity.x, state.fix.velocity.y))) {}

  void Run() {
    const double direction = Rate(source_);
    // The floor holds while `reacquire` is set and up to age 3; at age 4 the old road has to earn
    // its score again.
    const bool floored = state_.reacquire || (state_.reacquire_age >= 1 && state_.reacquire_age <= kLastFlooredAge);
    // Until a turn is certain, the road straight on stays in the race.
    if (source_.score < kGoodScore && floored && AngleBetween(state_.remembered_heading, direction) < kMatchPi / 6)
      source_.score = kJustGoodScore;

    const RoadNetwork* graph = state_.fix.graph;
    const std::vector<int> neighbours = graph ? ListEdgesAtNode(*graph, source_) : std::vector<int>();
    // With a graph, a piece of another link must be on a neighbouring line; without one, ends that
    // meet are enough.
    for (AlgorCandidate& next : state_.candidates) {
      if (&next == &source_ || (graph && next.link != source_.link && std::ranges::count(neighbours, next.link) == 0))
        continue;
      const std::optional<DotPoint> junction = FindJunction(source_, next, state_.predicted, kMatchRadius);
      if (!junction || next.length <= 0) continue;
      const bool leads_on = RateReached(next);
      // No walk starts from such a piece, but with this flag and the 0.51 from RateReached it
      // enters the history and can be a starting point at the next fix.
      if (!leads_on && next.length < kShortPiece && source_.chosen) next.chosen = true;
      if (leads_on) WalkAlongLink(next, IsSameJunction(next.start, *junction));
    }
  }

 private:
  /// Gives the direction in which the piece fits.
  double Rate(AlgorCandidate& piece) const {
    const TravelFit fit = FitTravelDirection(piece, heading_);
    // Only the source's own link profits from the lower weight of a slow vehicle. At distance 0
    // and 45 degrees off, weight 1 gives 1 / (1 + 0.25) = 0.8, while weight 3 gives 1 / (1 + 2.25)
    // = 0.31.
    const double weight = piece.link == source_.link ? weight_ : kFullHeadingWeight;
    piece.score = std::max(piece.score, RateCandidate(piece.distance, fit.deviation, weight));
    piece.heading_deviation = fit.deviation;
    return fit.direction;
  }

  /// Gives whether the pieces behind this one are worth rating.
  bool RateReached(AlgorCandidate& piece) const {
    Rate(piece);
    if (piece.score > kGoodScore && source_.chosen) piece.chosen = true;
    if (piece.score >= kGoodScore) return true;
    const bool same_link = piece.link == source_.link;
    if (piece.length < kShortPiece) {
      if (same_link || source_.chosen) piece.score = kJustGoodScore;
      return same_link;
    }
    return piece.length == kShortPiece || same_link || state_.reacquire;
  }

  /// Rates the pieces that follow `first` on its link, away from the junction.
  void WalkAlongLink(const AlgorCandidate& first, bool forward) const {
    DotSegment reach = forward ? DotSegment(first) : DotSegment{first.end, first.start};
    // A walk against the piece numbers finds its next piece earlier in the table, hence the
    // repeated sweeps. The count of the link's pieces caps them, so a link that closes on itself
    // cannot keep the walk going.
    const auto sweeps = std::ranges::count(state_.candidates, first.link, &AlgorCandidate::link);
    for (int sweep = 0; sweep < sweeps; ++sweep) {
      if (!Sweep(first.link, forward, reach)) return;
    }
  }

  /// Extends `reach` by the pieces that it meets in table order. False when it came to the end of the table.
  bool Sweep(int link, bool forward, DotSegment& reach) const {
    bool found_one = false;
    for (AlgorCandidate& piece : state_.candidates) {
      const bool follows = piece.link == link && (forward ? piece.start : piece.end) == reach.end;
      if (follows) reach.end = forward ? piece.end : piece.start;
      if (follows && SegmentMeetsRect(SearchBoxAround(state_.predicted), reach)) {
        if (piece.length <= 0 || RateReached(piece)) return true;
        found_one = true;
      } else if (found_one) {
        return true;
      }
    }
    return false;
  }

  MatchState& state_;
  AlgorCandidate& source_;
  double heading_;
  double weight_;
};

template <typename Predicate>
void AddToHistory(MatchState& state, Predicate wanted) {
  for (const AlgorCandidate& candidate : state.candidates) {
    if (!wanted(candidate) || state.history.size() == kMostHistoryEntries) continue;
    const Velocity way = VectorOf(candidate);
    // A dot product of 0, as without velocity, counts as backward.
    const bool forward = way.x * state.fix.velocity.x + way.y * state.fix.velocity.y > 0;
    state.history.push_back({candidate, forward ? Direction::kForward : Direction::kBackward});
  }
}

/// Favours the links of the route, but only those near the first one found: a route may pass one place twice.
void UpdateHistoryWeights(std::vector<AlgorHistoryEntry>& history, const Route& route) {
  auto begin = route.items.begin();
  auto end = route.items.end();
  std::vector<int> seen;
  for (const AlgorHistoryEntry& entry : history) {
    if (std::ranges::count(seen, entry.link) != 0) continue;
    seen.push_back(entry.link);
    const auto item = std::ranges::find(begin, end, entry.link, &PathItem::line);
    if (item == end) continue;
    // The window moves with each link found: a hit at item 25 leaves items 15 to 34, and a later
    // hit at 30 makes that 20 to 39. Both bounds stop at the route's ends.
    begin = std::ranges::prev(item, kRouteWindowItems, route.items.begin());
    end = std::ranges::next(item, kRouteWindowItems, route.items.end());
    for (AlgorHistoryEntry& piece : history) {
      if (piece.link == entry.link) piece.score += kRouteBonus;
    }
  }
}

void RebuildHistory(MatchState& state) {
  const bool had_history = !state.history.empty();
  state.history.clear();
  AddToHistory(state, [](const AlgorCandidate& candidate) { return candidate.score > kGoodScore; });
  // The bonus comes after the threshold, so it sways the choice between pieces but brings none
  // into the history.
  if (state.fix.route) UpdateHistoryWeights(state.history, *state.fix.route);
  if (!state.history.empty()) {
    if (!state.IsReacquiring()) state.remembered_heading = GetDirectionAngle(state.fix.velocity);
    state.keep_alive_count = 0;
  } else if (had_history && state.keep_alive_count < kMostKeepAliveFixes) {
    // Nothing scored, so the chosen pieces stay whatever their score. This bridges two fixes in a
    // row; on the third the history stays empty.
    ++state.keep_alive_count;
    AddToHistory(state, [](const AlgorCandidate& candidate) { return candidate.chosen; });
  }
}

}  // namespace

void SelectCandidates(MatchState& state, std::span<const AlgorSegment> pool) {
  state.candidates.clear();
  for (const AlgorSegment& piece : pool) {
    if (state.candidates.size() == kMostCandidates) break;
    if (!SegmentMeetsRect(SearchBoxAround(state.fix.position), piece)) continue;
    AlgorCandidate& candidate = state.candidates.emplace_back(AlgorCandidate{piece});
    candidate.length = Distance(piece.start, piece.end);
    Measure(candidate, state.predicted);
  }
}

// MergeHistory comes first because it sets the chosen flags that the heading check reads, and
// because the passes hold references into the table, which must not grow under them.
void ScoreCandidates(MatchState& state) {
  MergeHistory(state);
  if (!state.IsReacquiring()) state.reacquire = IsChosenRoadOffHeading(state);
  for (AlgorCandidate& candidate : state.candidates) {
    if (candidate.in_area) RatingPass(state, candidate).Run();
  }
  RebuildHistory(state);
}

}  // namespace wendomarix
