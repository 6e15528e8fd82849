// Starts the navigator again. The navigator starts this program while it still runs, and holds the lock on its settings
// file until it has ended.

#include <fmt/core.h>

#include "foundation/settings/install_layout.h"
#include "platform/os/clock.h"
#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "platform/os/process.h"

namespace wendomarix {
namespace {

constexpr int kPollMs = 100;
constexpr Tick kLongestWaitMs = 60'000;

bool IsNavigatorRunning() {
  std::optional<File> settings = File::Open(InstallFolder() / kSettingsFileName, OpenMode::kRead);
  return settings && !settings->TryLock();
}

bool Relaunch() {
  for (const Tick start = TickCount(); IsNavigatorRunning(); Sleep(kPollMs)) {
    if (TicksSince(start) > kLongestWaitMs) return false;
  }
  return StartProcess(InstallFolder() / kProgramFileName);
}

}  // namespace
}  // namespace wendomarix

int main() {
  if (wendomarix::Relaunch()) return 0;
  fmt::print(stderr, "WendomarixDaemon: cannot start Wendomarix again\n");
  return 1;
}
