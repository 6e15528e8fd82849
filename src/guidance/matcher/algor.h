#pragma once

#include <span>

#include "guidance/matcher/match_records.h"

namespace wendomarix {

/// The map matcher: snaps each fix on to a road. It predicts the vehicle's place by dead reckoning, rates the pieces of
/// road around that by distance and direction, and follows them through their junctions from fix to fix.
class CAlgor {
 public:
  /// `pool` holds the pieces near the vehicle, sorted by link and piece. A fix that comes too soon or too late after
  /// the one before, or of a vehicle that stands, repeats the last result.
  AlgorResult MatchFix(AlgorFix fix, std::span<const AlgorSegment> pool);

  /// Forgets the road.
  void Reset() { *this = {}; }
  int GetHistoryCount() const { return static_cast<int>(state_.history.size()); }

 private:
  bool IsMovePlausible(const AlgorFix& fix) const;
  void CorrectVelocity(AlgorFix& fix, double speed, double elapsed_s) const;
  /// False when the prediction has lost touch with the fix.
  bool Predict(double elapsed_s);
  void RefinePrediction();
  AlgorResult StartOver();
  AlgorResult Reject();
  AlgorResult Accept();

  MatchState state_;
  AlgorFix previous_fix_;
  ExactDotPoint crept_;  ///< The way made, too slowly to match, since the last prediction.
  int rejected_in_a_row_ = 0;
  /// After a jump the fixes are believed as they come, for a while.
  bool free_mode_ = false;
  int free_mode_fixes_ = 0;
};

}  // namespace wendomarix
