/*
 * Plays lists of sound files on one worker thread, so that the caller does not wait for playback.
 * `PlayPhrases` creates the machine on first use and puts a timestamped request in a single slot;
 * the signal then wakes the worker, which swaps the slot empty, drops stale or repeated requests
 * and plays the rest file by file. The mutex guards just the slot, and the stop flag is atomic.
 * Creation and release take no lock, so both have to be called from the same thread.
 */
#include "guidance/voice/sound_machine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "foundation/fatal_error.h"
#include "platform/os/clock.h"
#include "platform/os/sound.h"
#include "platform/os/thread.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMostFiles = 16;
constexpr Tick kStaleAfterMs = 5000;
constexpr Tick kRepeatWithinMs = 2500;
constexpr int kStopPollMs = 50;
constexpr int kMostStopPolls = 102;
constexpr TextView kErrorCaption = u"SoundMachine error:";

class SoundMachine {
 public:
  SoundMachine() = default;
  SoundMachine(const SoundMachine&) = delete;
  SoundMachine& operator=(const SoundMachine&) = delete;

  ~SoundMachine() {
    // The flag is set before the signal, so that the woken worker sees it at the loop test and
    // ends.
    stop_requested_ = true;
    wake_.Signal();
    if (!thread_.WaitToFinish(kStopPollMs, kMostStopPolls))
      FatalErrorExit(kErrorCaption, u"Sound thread is not closed...");
  }

  void Enqueue(std::vector<Path> paths) {
    paths.resize(std::min(paths.size(), kMostFiles));
    Exchange(Request{std::move(paths), TickCount()});
    wake_.Signal();
  }

 private:
  struct Request {
    std::vector<Path> paths;
    Tick tick = 0;
  };

  std::optional<Request> Exchange(std::optional<Request> request) {
    const std::scoped_lock lock(mutex_);
    return std::exchange(pending_, std::move(request));
  }

  void ThreadProc() {
    Request last_played;
    for (wake_.Wait(); !stop_requested_; wake_.Wait()) {
      std::optional<Request> request = Exchange(std::nullopt);
      if (!request || TicksSince(request->tick) >= kStaleAfterMs) continue;
      if (TicksSince(last_played.tick) < kRepeatWithinMs &&
          std::ranges::equal(request->paths, last_played.paths, IsSamePath))
        continue;
      // The tick is taken as playback begins, and a dropped repeat leaves it unchanged, so repeats
      // cannot stretch the 2.5 s span.
      last_played = {std::move(request->paths), TickCount()};
      for (const Path& path : last_played.paths) {
        if (stop_requested_) return;
        if (!PlayWavFile(path)) Beep();
      }
    }
  }

  std::mutex mutex_;
  std::optional<Request> pending_;  ///< Guarded by the mutex.
  std::atomic<bool> stop_requested_ = false;
  WakeSignal wake_;
  // Declared last because the thread uses the slot, the flag and the signal from the moment it
  // exists, so they have to be constructed before it.
  WorkerThread thread_{[this] { ThreadProc(); }};
};

std::unique_ptr<SoundMachine> sound_machine;

}  // namespace

void PlayPhrases(std::vector<Path> paths) {
  if (!sound_machine) {
    try {
      sound_machine = std::make_unique<SoundMachine>();
    } catch (const std::system_error&) {
      FatalErrorExit(kErrorCaption, u"Application should be relaunched...");
    }
    SetFatalSoundRelease(ReleaseSoundMachine);
  }
  sound_machine->Enqueue(std::move(paths));
}

void ReleaseSoundMachine() { sound_machine.reset(); }

}  // namespace wendomarix
