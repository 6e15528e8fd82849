#pragma once

#include "guidance/matcher/match_records.h"

namespace wendomarix {

/// Picks the vehicle's road from the history, and writes the working result and the next prediction's anchor. The road
/// chosen before stays until another has fitted better twice in a row.
void DecideMatch(MatchState& state);

}  // namespace wendomarix
