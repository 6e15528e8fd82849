#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace wendomarix {

class Window;

/// What the windows have asked to be done later: posted messages and timers.
class EventQueue {
 public:
  enum class Kind { kCommand, kOther };

  void Post(Window& window, Kind kind, std::function<void()> task);
  void DropCommands(const Window& window);
  /// False when nothing was posted.
  bool RunPosted();

  void SetTimer(Window& window, int id, int period_ms);
  bool KillTimer(const Window& window, int id);
  /// False when no timer is due.
  bool RunDueTimer();
  /// Nothing when no timer runs.
  std::optional<int> MsToNextTimer() const;

  void Forget(const Window& window);

 private:
  struct Posted {
    Window* window;
    Kind kind;
    std::function<void()> task;
  };
  struct Timer {
    Window* window;
    int id;
    int period_ms;
    std::int64_t due_ms;
  };

  std::deque<Posted> posted_;
  std::vector<Timer> timers_;
};

}  // namespace wendomarix
