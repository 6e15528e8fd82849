/*
 * Decides which history entry the vehicle is on. DecideMatch first resets the anchor to the
 * prediction and updates the watch on parallel roads, then handles an empty history, a single
 * entry, or several. With several, DecideAmongSeveral weighs the best chosen entry against the
 * best of all, and Choose moves the anchor, rewrites the chosen flags and publishes the place once
 * it is sure. The working result is the draft, and the accepted one is the fallback to which the
 * draft returns when no entry can be used.
 */
#include "guidance/matcher/match_decision.h"

#include <algorithm>
#include <array>

#include "guidance/matcher/match_geometry.h"

namespace wendomarix {
namespace {

using Entry = AlgorHistoryEntry;

constexpr int kFixesToWinOver = 2;
/// A piece with such a score is taken although the prediction lies beyond its end.
constexpr double kSureScore = 0.9;
constexpr double kRivalScore = 0.52;
constexpr double kBandScore = 0.55;

constexpr int kParallelJunctionRadius = 60;
/// About 41 degrees.
constexpr double kParallelCosine = 0.755;
/// For this many fixes neither of two parallel roads draws the anchor to itself.
constexpr int kUndecidedParallelAge = 5;
constexpr double kLongestParallelRun = 400;
constexpr double kTrackSeconds = 100;
constexpr int kFirstReacquireAge = 2;

/// The first of the entries with the highest score above `floor`; null when none is wanted.
template <typename Predicate>
Entry* Best(MatchState& state, double floor, Predicate wanted) {
  Entry* best = nullptr;
  for (Entry& entry : state.history) {
    // The comparison is strict, so the earlier of two equal entries wins.
    if (entry.score > (best ? best->score : floor) && wanted(entry)) best = &entry;
  }
  return best;
}

/// The pieces of a link in the history with the lowest and the highest number.
std::array<const Entry*, 2> OuterPieces(const MatchState& state, const Entry& member) {
  std::array<const Entry*, 2> outer = {&member, &member};
  for (const Entry& entry : state.history) {
    if (entry.link == member.link && entry.piece < outer[0]->piece) outer[0] = &entry;
    if (entry.link == member.link && entry.piece > outer[1]->piece) outer[1] = &entry;
  }
  return outer;
}

// Roads join at the ends of their links, which may be several pieces away from the two entries, so
// the outermost known pieces are tried. The order counts: `b` must be open to traffic coming from
// `a`.
bool FindLinkJunction(const MatchState& state, const Entry& a, const Entry& b) {
  for (const Entry* from : OuterPieces(state, a)) {
    for (const Entry* to : OuterPieces(state, b)) {
      if (FindJunction(*from, *to, state.predicted, kParallelJunctionRadius)) return true;
    }
  }
  return false;
}

bool HasParallelJoinedRoads(const MatchState& state) {
  for (auto a = state.history.begin(); a != state.history.end(); ++a) {
    for (auto b = a + 1; a->foot_inside && b != state.history.end(); ++b) {
      if (b->foot_inside && (a->chosen || b->chosen) && CosineBetween(VectorOf(*a), VectorOf(*b)) > kParallelCosine &&
          FindLinkJunction(state, *a, *b)) {
        return true;
      }
    }
  }
  return false;
}

void FollowParallelRoads(MatchState& state) {
  if (state.parallel_age == 0) {
    if (!HasParallelJoinedRoads(state)) return;
    const auto ahead = [&](double seconds) {
      return DotPoint{static_cast<int>(state.predicted.x + seconds * state.fix.velocity.x),
                      static_cast<int>(state.predicted.y + seconds * state.fix.velocity.y)};
    };
    // The increment below runs in the same call, so Choose sees age 2 on the first fix and treats
    // the roads as undecided at ages 2 to 5.
    state.parallel_age = 1;
    state.parallel_start = state.fix.position;
    // The line runs through the prediction along the velocity. Its great length keeps the
    // truncation of its ends to whole dots from turning it noticeably.
    state.across_track_offset =
        ProjectOnSegment(state.fix.position, {ahead(-kTrackSeconds), ahead(kTrackSeconds)}).across_track_offset;
  }
  if (++state.parallel_age > kUndecidedParallelAge &&
      Distance(state.parallel_start, state.fix.position) > kLongestParallelRun)
    state.parallel_age = 0;
}

// Tells whether the well fitting candidates lie so close together that a wrong pick hardly shows.
// Their ends are compared across the direction of travel: offsets from -10 to 45 span 55 dots,
// which is under the limit of 60. With no such candidate the answer is true.
bool CandidatesInNarrowBand(const MatchState& state) {
  std::vector<double> offsets;
  for (const AlgorCandidate& candidate : state.candidates) {
    if (candidate.score < kBandScore || candidate.heading_deviation > kMatchPi / 6) continue;
    for (const DotPoint end : {candidate.start, candidate.end})
      offsets.push_back(AcrossTrack(end, GetDirectionAngle(state.fix.velocity)));
  }
  return offsets.empty() ||
         *std::ranges::max_element(offsets) - *std::ranges::min_element(offsets) < kMatchRadius / 2.0;
}

// Without a rival `first` is the end of the history, the range is empty and the answer is true, so
// `first` is not dereferenced.
bool IsSingleRoad(const MatchState& state) {
  const auto is_rival = [](const Entry& entry) { return entry.chosen && entry.score > kRivalScore; };
  const auto first = std::ranges::find_if(state.history, is_rival);
  return std::none_of(first, state.history.end(),
                      [&](const Entry& entry) { return is_rival(entry) && entry.link != first->link; });
}

/// The entry itself if the prediction lies beside it, else the best piece of the chosen road that joins it and does.
Entry* ResolveOnChosenRoad(MatchState& state, Entry* entry) {
  if (!entry || entry->foot_inside) return entry;
  if (state.IsReacquiring()) return nullptr;
  return Best(state, 0, [&](const Entry& other) {
    return other.foot_inside && other.chosen && FindJunction(*entry, other, state.fix.position, kMatchRadius);
  });
}

void PlaceOn(MatchState& state, const Entry& entry) {
  state.working.edge = entry.link;
  state.working.piece = entry.piece;
  state.working.direction = entry.travel_direction;
  state.working.point = ProjectOnSegment(state.predicted, entry).closest;
}

void TakeOutright(MatchState& state, const Entry& entry) {
  PlaceOn(state, entry);
  state.working.matched = true;
  state.working.time_ms = state.fix.time_ms;
  state.anchor = state.working.point;
}

/// `best` has the prediction beside it.
void Choose(MatchState& state, Entry& best) {
  // Has to be asked before the loop below clears the chosen flags that it reads.
  const bool single_road = IsSingleRoad(state);
  const bool undecided = state.parallel_age >= 1 && state.parallel_age <= kUndecidedParallelAge;
  // In doubt the anchor stays at the prediction, so that a road that may be wrong does not pull
  // the next prediction towards it.
  state.anchored = !state.IsReacquiring() && state.challenger_count == 0 && !undecided;
  if (state.anchored) state.anchor = ProjectOnSegment(state.predicted, best).closest;
  for (Entry& entry : state.history) entry.chosen = &entry == &best;

  // After a turn the vehicle is shown where it was until there is little doubt about its new road.
  const int age = state.reacquire_age;
  const bool sure =
      !state.reacquire && (age == 0 || single_road || (age > kFirstReacquireAge && CandidatesInNarrowBand(state)));
  if (sure) PlaceOn(state, best);
  // At age 3 or 4 without certainty nothing is written, and the accepted result keeps its earlier
  // place. At age 2 the working result is copied, but PlaceOn has not moved it unless the road is
  // sure.
  if (sure || state.reacquire || age <= kFirstReacquireAge) state.accepted = state.working;
}

void DecideAmongSeveral(MatchState& state) {
  Entry* const incumbent = Best(state, -1, [](const Entry& entry) { return entry.chosen; });
  Entry* const leader = Best(state, -1, [](const Entry&) { return true; });
  // Counts the fixes in a row on which the leader is strictly better. With 0.8 against 0.7 twice
  // running, the first fix gives 1 and the chosen road is kept; the second gives 2 and the leader
  // wins. A tie sets the count back to 0.
  if (incumbent) state.challenger_count = leader->score > incumbent->score ? state.challenger_count + 1 : 0;
  if (state.IsReacquiring()) state.challenger_count = 0;

  Entry* best = ResolveOnChosenRoad(state, leader);
  // Null if the prediction lies beyond the chosen piece and no joined chosen piece has it
  // alongside; then the leader's piece is used even on the first fix.
  Entry* const kept = ResolveOnChosenRoad(state, incumbent);
  if (kept && state.challenger_count < kFixesToWinOver && !state.IsReacquiring()) best = kept;
  if (best) return Choose(state, *best);

  state.anchored = false;
  if (leader && leader == incumbent && leader->score > kSureScore) return TakeOutright(state, *leader);
  state.working = state.accepted;
}

}  // namespace

void DecideMatch(MatchState& state) {
  state.anchor = state.predicted;
  // Two roads can only compete while the prediction lies beside at least two entries, and a turn
  // ends the watch too.
  if (state.IsReacquiring() || std::ranges::count(state.history, true, &Entry::foot_inside) < 2) {
    state.parallel_age = 0;
  } else {
    FollowParallelRoads(state);
  }

  if (state.history.empty()) {
    state.working.edge = kNoLine;
  } else if (state.history.size() == 1) {
    TakeOutright(state, state.history.front());
  } else {
    DecideAmongSeveral(state);
  }
}

}  // namespace wendomarix
