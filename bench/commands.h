#pragma once

#include "bench/arguments.h"

// Each command calls the program's own code and prints CSV with a header. It reports a failure by throwing.

namespace wendomarix::bench {}  // namespace wendomarix::bench
