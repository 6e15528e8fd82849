/*
 * Matches a stream of position fixes to road lines. Each fix passes through filters for time,
 * standing and plausible movement; then its velocity is corrected, a position is predicted from
 * the anchor, and candidates from the pool are selected, scored and decided on. The result is
 * accepted, or rejected in favour of the last accepted one. `state_` carries history, anchor and
 * prediction between calls, so fixes must come in order and through one object. Free mode drops
 * the prediction and uses the received position for a while after an implausible jump or a failed
 * prediction.
 */
#include "guidance/matcher/algor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "guidance/matcher/candidate_rating.h"
#include "guidance/matcher/match_decision.h"
#include "guidance/matcher/match_geometry.h"

namespace wendomarix {
namespace {

constexpr double kShortestIntervalMs = 700;
constexpr double kLongestIntervalMs = 30'000;
// In dots a second.
constexpr double kStandingSpeed = 0.1;
constexpr double kCreepingSpeed = 1;
constexpr double kHighestSpeed = 80;
constexpr double kHighestAcceleration = 10;

// Counts the first rejection too: the next two fixes are rejected unseen, and the one after them
// is examined again.
constexpr int kFixesRejectedTogether = 3;
constexpr int kFreeModeFixes = 15;
constexpr int kLastReacquireAge = 4;
constexpr std::size_t kMostAlternatives = 5;

// Keeps the best-scored entry for each link, at most five links. Once five are listed, a new link
// can replace the weakest, but only if that one scores below 1: 0.6 displaces 0.4, while a weakest
// of 1.2 stays even against 3.
std::vector<AlgorResult::Alternative> ListAlternatives(const std::vector<AlgorHistoryEntry>& history) {
  using Alternative = AlgorResult::Alternative;
  std::vector<Alternative> listed;
  for (const AlgorHistoryEntry& entry : history) {
    const Alternative next{entry.link, entry.travel_direction, static_cast<float>(entry.score)};
    auto place = std::ranges::find(listed, entry.link, &Alternative::edge);
    if (place == listed.end() && listed.size() < kMostAlternatives) {
      listed.push_back(next);
      continue;
    }
    if (place == listed.end()) {
      place = std::ranges::min_element(listed, {}, &Alternative::score);
      if (place->score >= 1) continue;
    }
    if (place->score < next.score) *place = next;
  }
  return listed;
}

}  // namespace

AlgorResult CAlgor::MatchFix(AlgorFix fix, std::span<const AlgorSegment> pool) {
  AlgorResult& working = state_.working;
  working.matched = false;
  working.point = fix.position;
  working.edge = kNoLine;
  // The early returns below thus repeat the last accepted match. Without one, the result is the
  // received position with no line.
  if (state_.accepted.edge != kNoLine) working = state_.accepted;

  const double elapsed_ms = std::abs(fix.time_ms - previous_fix_.time_ms);
  // `previous_fix_` stays as it was, so short intervals add up: with fixes 500 ms apart, the
  // second is measured over 1000 ms and goes on.
  if (elapsed_ms < kShortestIntervalMs) return working;
  const bool standing = std::abs(fix.velocity.x) < kStandingSpeed && std::abs(fix.velocity.y) < kStandingSpeed;
  // After a long gap, at a standstill or without movement there is no direction to match by, so
  // the fix just becomes the new base for the next interval.
  if (elapsed_ms > kLongestIntervalMs || standing || fix.position == previous_fix_.position) {
    previous_fix_ = fix;
    return working;
  }
  // The test is skipped in free mode; otherwise, after a real jump, the distance to the old fix
  // would fail it again and again.
  if (!state_.history.empty() && !free_mode_ && !IsMovePlausible(fix)) {
    free_mode_ = true;
    free_mode_fixes_ = 0;
    return Reject();
  }
  if (rejected_in_a_row_ > 0 && rejected_in_a_row_ < kFixesRejectedTogether) return Reject();
  rejected_in_a_row_ = 0;

  // Taken before the correction, so the limits for creeping and highest speed below judge the
  // receiver's own speed.
  const double speed = std::hypot(fix.velocity.x, fix.velocity.y);
  const double elapsed_s = elapsed_ms / 1000;
  // Must run before `previous_fix_` is replaced, since it measures the way from there.
  if (!state_.history.empty()) CorrectVelocity(fix, speed, elapsed_s);
  previous_fix_ = state_.fix = fix;
  // Movement too slow to match is summed up here and added to the next prediction, so that it is
  // not lost.
  if (speed < kCreepingSpeed) crept_ = {crept_.x + fix.velocity.x * elapsed_s, crept_.y + fix.velocity.y * elapsed_s};
  if (speed < kCreepingSpeed || speed > kHighestSpeed) return working;

  if (!Predict(elapsed_s)) {
    state_.reacquire = false;
    state_.reacquire_age = 0;
    free_mode_ = true;
    return StartOver();
  }
  RefinePrediction();
  // A flag left by the previous fix gives this one age 2, because the next line also counts. Two
  // more fixes get 3 and 4, and the one after goes back to 0, unless the flag is set again.
  if (std::exchange(state_.reacquire, false)) state_.reacquire_age = 1;
  if (state_.reacquire_age > 0 && ++state_.reacquire_age > kLastReacquireAge) state_.reacquire_age = 0;

  SelectCandidates(state_, pool);
  if (state_.candidates.empty()) {
    state_.reacquire = true;
    // With no candidate nearby, the old history would tie the next fix to roads already left.
    state_.history.clear();
    return StartOver();
  }
  ScoreCandidates(state_);
  DecideMatch(state_);
  // A match too far from the received position counts as wrong, however well it scored.
  return Distance(working.point, fix.position) > kMatchRadius ? Reject() : Accept();
}

bool CAlgor::IsMovePlausible(const AlgorFix& fix) const {
  const double elapsed_s = (fix.time_ms - previous_fix_.time_ms) / 1000;
  const Velocity moved = VectorOf({previous_fix_.position, fix.position});
  // Dividing is sound because the caller has already turned away intervals under 700 ms. Sizes are
  // compared for each axis without signs: going from a velocity of 10 to a pace of 12 dots a
  // second within one second is an acceleration of 2.
  const Velocity pace{std::abs(moved.x / elapsed_s), std::abs(moved.y / elapsed_s)};
  const double acceleration =
      std::hypot(pace.x - std::abs(previous_fix_.velocity.x), pace.y - std::abs(previous_fix_.velocity.y)) /
      std::abs(elapsed_s);
  return std::hypot(moved.x, moved.y) <= kMatchRadius && std::hypot(pace.x, pace.y) <= kHighestSpeed &&
         acceleration <= kHighestAcceleration;
}

void CAlgor::CorrectVelocity(AlgorFix& fix, double speed, double elapsed_s) const {
  // The receiver knows the direction best, and the two positions the distance.
  const Velocity moved = VectorOf({previous_fix_.position, fix.position});
  if (speed > kCreepingSpeed && speed < kHighestSpeed) {
    // Keeps the direction and scales the length: 30 dots in 2 seconds is a pace of 15, so a
    // received speed of 10 is multiplied by 1.5.
    const double factor = std::hypot(moved.x, moved.y) / elapsed_s / speed;
    fix.velocity = {fix.velocity.x * factor, fix.velocity.y * factor};
  } else {
    fix.velocity = {moved.x / elapsed_s, moved.y / elapsed_s};
  }
}

bool CAlgor::Predict(double elapsed_s) {
  const AlgorFix& fix = state_.fix;
  if (state_.history.empty()) state_.accepted.point = fix.position;
  if (state_.history.size() == 1) state_.anchored = true;

  // Emptied even when the prediction does not use it, so that the same movement is not added
  // twice.
  const ExactDotPoint crept = std::exchange(crept_, {});
  ExactDotPoint predicted = fix.position;
  if (!state_.history.empty() || state_.anchored) {
    // From anchor x 100, with 1.5 crept and a velocity of 10 over one second, x becomes 111.5 and
    // is cut to 111.
    predicted = {std::trunc(state_.anchor.x + crept.x + fix.velocity.x * elapsed_s),
                 std::trunc(state_.anchor.y + crept.y + fix.velocity.y * elapsed_s)};
  }
  // Tested before the casts, and `state_.predicted` stays unchanged on failure; the caller then
  // starts over from the fix.
  if (Distance(predicted, fix.position) > kMatchRadius) return false;
  state_.predicted = {static_cast<int>(predicted.x), static_cast<int>(predicted.y)};
  return true;
}

void CAlgor::RefinePrediction() {
  const AlgorFix& fix = state_.fix;
  if (free_mode_) {
    // Counting from 0, the sixteenth fix ends free mode but still uses its received position
    // itself.
    if (++free_mode_fixes_ > kFreeModeFixes) {
      free_mode_ = false;
      free_mode_fixes_ = 0;
    }
    state_.reacquire = false;
    state_.reacquire_age = 0;
    state_.predicted = fix.position;
    return;
  }
  const auto chosen = std::ranges::find_if(state_.history, &AlgorHistoryEntry::chosen);
  // Without a chosen entry there is no road to refine by, so the prediction stands.
  if (chosen == state_.history.end()) return;
  state_.predicted = state_.parallel_age == 0
                         ? SnapToRoadLine(state_.predicted, fix.position, *chosen)
                         : ShiftAcrossTrack(fix.position, fix.velocity, state_.across_track_offset);
}

AlgorResult CAlgor::StartOver() {
  state_.anchored = false;
  // The next prediction must start from a point known to be current, so the anchor moves to the
  // fix.
  state_.predicted = state_.anchor = state_.fix.position;
  state_.working.edge = state_.accepted.edge = kNoLine;
  return state_.working;
}

AlgorResult CAlgor::Reject() {
  ++rejected_in_a_row_;
  // Falls back to the last accepted point and line. `matched` is cleared so that the caller can
  // tell this from a new match.
  state_.working = state_.accepted;
  state_.working.matched = false;
  return state_.working;
}

AlgorResult CAlgor::Accept() {
  AlgorResult& result = state_.working;
  result.matched = true;
  result.reacquiring = state_.IsReacquiring();
  result.parallel_roads = state_.parallel_age > 0;
  result.free_mode = free_mode_;
  result.anchored = state_.anchored;
  result.history_count = GetHistoryCount();
  result.candidate_count = static_cast<int>(state_.candidates.size());
  if (!state_.history.empty()) result.alternatives = ListAlternatives(state_.history);
  // Storing the result makes it the fallback for `Reject` and the starting value for the next fix.
  return state_.accepted = result;
}

}  // namespace wendomarix
