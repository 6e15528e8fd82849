#pragma once

#include <span>

#include "guidance/matcher/match_records.h"

namespace wendomarix {

/// Makes the pieces around the fix the candidates.
void SelectCandidates(MatchState& state, std::span<const AlgorSegment> pool);

/// Rates the candidates that continue the history and those joined to them, and makes the good ones the new history.
void ScoreCandidates(MatchState& state);

}  // namespace wendomarix
