#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "guidance/gps/frame_parser.h"
#include "guidance/gps/port_reading.h"
#include "platform/os/clock.h"
#include "platform/os/thread.h"

namespace wendomarix {

/// What the reader thread hands to the user-interface thread.
struct HandOver {
  ReceiverFrames frames;
  Tick last_data_tick = TickCount();  ///< When the latest frame came.
};

/// The thread that polls the receiver's port and cuts its bytes into frames.
class ReceiverReader {
 public:
  ReceiverReader() = default;
  ~ReceiverReader() { DestroyGPSThread(); }

  /// Nothing else may use the port until `DestroyGPSThread`.
  void CreateGPSThread(SerialPort& port, GpsProtocol protocol, ReadMode mode);
  /// Ends the program when the thread does not stop.
  void DestroyGPSThread();

  HandOver Latest() const;
  void RestartDataTimeOut();
  /// For another receiver, whose fix must not be the former one's. Only while no thread runs.
  void ForgetFrames() { hand_over_.frames = {}; }

 private:
  void ReaderThread(SerialPort& port, GpsProtocol protocol, ReadMode mode);

  mutable std::mutex mutex_;
  HandOver hand_over_;  ///< Guarded by the mutex.
  std::atomic<bool> stop_requested_ = false;
  std::optional<WorkerThread> thread_;
};

}  // namespace wendomarix
