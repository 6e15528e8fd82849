/*
 * Runs a worker thread that polls the port, feeds the bytes to the protocol's parser and publishes
 * the frames under a mutex. Other threads take a copy through `Latest`. The thread uses the port
 * by reference, so the port must live until `DestroyGPSThread` has returned.
 */
#include "guidance/gps/receiver_reader.h"

#include <system_error>

#include "foundation/fatal_error.h"

namespace wendomarix {
namespace {

constexpr int kPollMs = 50;
constexpr int kExtraIdleMs = 20;
constexpr int kMostBytesPerPoll = 1023;
constexpr int kMostStopPolls = 200;

}  // namespace

void ReceiverReader::CreateGPSThread(SerialPort& port, GpsProtocol protocol, ReadMode mode) {
  // The former thread must end before the flag is cleared, or it could miss its stop request and
  // go on reading the same port.
  DestroyGPSThread();
  stop_requested_ = false;
  try {
    thread_.emplace([this, &port, protocol, mode] { ReaderThread(port, protocol, mode); });
  } catch (const std::system_error&) {
    FatalErrorExit(u"CreateGPSThread error:", u"GPS thread is not created...");
  }
}

void ReceiverReader::DestroyGPSThread() {
  if (!thread_) return;
  stop_requested_ = true;
  if (!thread_->WaitToFinish(kPollMs, kMostStopPolls + 1))
    FatalErrorExit(u"DestroyGPSThread error:", u"Impossible to close GPS thread...");
  thread_.reset();
}

HandOver ReceiverReader::Latest() const {
  const std::scoped_lock lock(mutex_);
  return hand_over_;
}

void ReceiverReader::RestartDataTimeOut() {
  const std::scoped_lock lock(mutex_);
  hand_over_.last_data_tick = TickCount();
}

void ReceiverReader::ReaderThread(SerialPort& port, GpsProtocol protocol, ReadMode mode) {
  const std::unique_ptr<FrameParser> parser = FrameParser::For(protocol);
  // The parser fills this private copy without the lock. Starting from the latest frames keeps
  // what an earlier thread received.
  ReceiverFrames frames = Latest().frames;
  while (!stop_requested_) {
    Sleep(kPollMs);
    // Checked again after the sleep, so that a stop requested meanwhile causes no further read.
    if (stop_requested_) return;
    const Bytes bytes = ReadPort(port, mode, kMostBytesPerPoll).value_or(Bytes{});
    if (bytes.empty()) Sleep(kExtraIdleMs);
    for (const std::uint8_t byte : bytes) {
      // Without a parser for the protocol, bytes are still read but dropped, and the data tick
      // does not move.
      if (!parser || !parser->Feed(byte, frames)) continue;
      if (stop_requested_) return;
      const std::scoped_lock lock(mutex_);
      hand_over_.frames = frames;
      hand_over_.last_data_tick = TickCount();
    }
  }
}

}  // namespace wendomarix
