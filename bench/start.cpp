/*
 * Launches the application on a map folder and prints its launch time, its peak memory and the
 * share of real time it needs while ten minutes pass on the test's clock.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/commands.h"
#include "bench/timing.h"
#include "support/navigator.h"

namespace wendomarix::bench {

void Start(Arguments& arguments) {
  constexpr int kIdleMs = 600'000;
  const Path folder = arguments.TakeWord();
  arguments.Finish();

  Navigator user(folder);
  const Stopwatch start;
  user.Launch();
  const double start_ms = start.ElapsedMs();
  user.Choose({"I agree"});

  // The clock is the test's, so all of the real time is work.
  const Stopwatch idle;
  user.Advance(kIdleMs);
  // Real time over simulated time: 1200 ms of work for the 600,000 ms make 0.2 percent.
  const double idle_percent = 100 * idle.ElapsedMs() / kIdleMs;

  rusage usage{};
  // On Linux `ru_maxrss` is in kilobytes, hence the division by 1024. It is the peak of the whole
  // process, launch included.
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("start_ms,peak_mb,idle_percent\n{:.1f},{:.1f},{:.3f}\n", start_ms,
             static_cast<double>(usage.ru_maxrss) / 1024, idle_percent);
}

}  // namespace wendomarix::bench
