#pragma once

#include "bench/arguments.h"

// Each command calls the program's own code and prints CSV with a header. It reports a failure by throwing.

namespace wendomarix::bench {

/// Snaps, routes and builds the maneuvers for each pair of points, and times the search against a textbook one.
void Routes(Arguments& arguments);

}  // namespace wendomarix::bench
