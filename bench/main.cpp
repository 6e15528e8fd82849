/*
 * Picks one benchmark by the first word of the command line and hands it the remaining arguments.
 * One table pairs each name with its usage text and handler, and it serves both the lookup and the
 * help output. Handlers report failure by throwing, and `main` turns the type of the exception
 * into a message on stderr and an exit status.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bench/commands.h"

namespace wendomarix::bench {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

struct Command {
  std::string_view name;
  std::string_view usage;
  void (*run)(Arguments&);
};

const std::vector<Command> kCommands = {
    {"addresses", "MAP_FOLDER ADDRESSES.csv [--by city|zip | --nearest-road]", Addresses},
    {"areas", "MAP_FOLDER", Areas},
    {"cards", "COUNT OUT_FOLDER", Cards},
    {"contacts", "FOLDER", Contacts},
    {"drive", "MAP_FOLDER PAIRS.csv [--noise METRES] [--stray]", Drive},
    {"gps", "nmea|sirf CAPTURE", Gps},
    {"grid", "SIDE OUT.osm", Grid},
    {"growth", "MAP_FOLDER [--random COUNT]", Growth},
    {"match", "MAP_FOLDER TRACE.csv", Match},
    {"queries", "MAP_FOLDER", Queries},
    {"routes", "MAP_FOLDER PAIRS.csv|--random COUNT [--shortest] [--hierarchy]", Routes},
    {"start", "MAP_FOLDER", Start},
    {"frame", "MAP_FOLDER LON LAT ZOOM OUT.bmp [--night] [--view flat|tilted|road]", Frame},
};

void Run(Arguments arguments) {
  const std::string name = arguments.TakeWord();
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  // Checked before the call below, since the end iterator has no handler to call.
  if (command == kCommands.end()) throw UsageError("unknown command \"" + name + "\"");
  command->run(arguments);
}

}  // namespace
}  // namespace wendomarix::bench

int main(int argc, char** argv) {
  using namespace wendomarix::bench;
  try {
    // Skips `argv[0]`, the program's own name.
    Run(Arguments({argv + 1, argv + argc}));
    return 0;
  } catch (const UsageError& error) {
    // Only a usage error brings the list of commands and status 2; other exceptions give their
    // message alone and status 1.
    fmt::print(stderr, "wendomarix-bench: {}\nUsage:\n", error.what());
    for (const Command& command : kCommands)
      fmt::print(stderr, "  wendomarix-bench {} {}\n", command.name, command.usage);
    return kUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wendomarix-bench: {}\n", error.what());
    return kFailureStatus;
  }
}
