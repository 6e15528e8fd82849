/*
 * Keeps a serial port open to the receiver, or plays a recorded track, and gives one snapshot per
 * tick. `OpenGPS` and `SearchGPS` put a port into `held_` and start the reader's thread on it;
 * `GetSnapshot` then takes the latest frames, decodes them, records them if asked and works out
 * the status from the time since the last fix and the last data. The thread has to be stopped
 * before the port is searched or released. Whatever is to be shown anew sets `changed_`.
 */
#include "guidance/gps/gps_sensor.h"

#include <algorithm>

#include "foundation/fatal_error.h"
#include "foundation/settings/ini_settings.h"

namespace wendomarix {
namespace {

/// A port's driver is given this long after each open and close.
constexpr int kPortSettleMs = 50;
constexpr int kProtocolCheckWaitMs = 1000;
// The three limits build on each other: after 12 s of silence the status is `kNoData` but the last
// position still stands, and after more than 20 s the fix is withdrawn too.
constexpr Tick kNoFixAfterMs = 5000;
constexpr Tick kNoDataAfterMs = 10'000;
constexpr Tick kStaleFixAfterMs = 20'000;

void CheckVersion(const GPSParms& parms, TextView caption) {
  if (parms.version != GPSParms::kVersion) FatalErrorExit(caption, u"Unknown set of GPS parameters...");
}

// The wait also follows a failed open, so a caller can try again at once.
std::optional<SerialPort> OpenAndSettle(TextView port_name) {
  std::optional<SerialPort> port = SerialPort::Open(port_name);
  Sleep(kPortSettleMs);
  return port;
}

}  // namespace

// Reads the port's settings before anything configures it, since `Release` has to put them back. A
// port whose settings cannot be read is not held.
std::optional<GPSSensor::HeldPort> GPSSensor::Hold(std::optional<SerialPort> port) {
  const std::optional<SerialPort::Settings> settings = port ? port->GetSettings() : std::nullopt;
  if (!settings) return std::nullopt;
  return HeldPort{std::move(*port), *settings};
}

// The settings are restored while the port is still open. Without a held port there is nothing to
// do and no wait.
void GPSSensor::Release(std::optional<HeldPort>& held) {
  if (!held) return;
  held->port.Restore(held->found_settings);
  held.reset();
  Sleep(kPortSettleMs);
}

void GPSSensor::ClosePort() {
  changed_ = true;
  // The thread reads from the held port, so it must end before the port is released.
  reader_.DestroyGPSThread();
  Release(held_);
}

bool GPSSensor::OpenGPS(const GPSParms& parms, ProtocolCheck check) {
  ClosePort();
  RestartTimeOuts();
  CheckVersion(parms, u"OpenGPS error:");
  parms_ = parms;
  parms_.baud_rate = static_cast<std::uint16_t>(parms.baud_rate);

  std::optional<SerialPort> port = OpenAndSettle(parms_.port_name);
  // A failed open gets one more try.
  held_ = Hold(port ? std::move(port) : OpenAndSettle(parms_.port_name));
  if (held_ && !held_->port.Configure(parms_.baud_rate)) Release(held_);
  status_ = held_ ? GpsStatus::kFix : GpsStatus::kNoPort;
  if (!held_) return false;

  // Listening comes before the reader's thread starts, as both would take bytes from the same
  // port. A mismatch changes only the status; reading starts all the same.
  if (check == ProtocolCheck::kListen &&
      DetectProtocol(held_->port, read_mode_, kProtocolCheckWaitMs) != parms_.protocol)
    status_ = GpsStatus::kNoData;
  StartReadingAnew();
  return true;
}

// A port other than the present one is tried while the old link keeps running; the link is given
// up only once a receiver has been found. The present port is already open, so it is searched
// through the handle held.
std::optional<GPSParms> GPSSensor::SearchGPS(const GPSParms& parms) {
  CheckVersion(parms, u"SearchGPS error:");
  RestartTimeOuts();
  std::optional<GPSParms> found;
  if (held_ && EqualsNoCase(parms.port_name, parms_.port_name)) {
    found = SearchOwnPort(parms);
  } else if (std::optional<HeldPort> candidate = Hold(SerialPort::Open(parms.port_name))) {
    found = TrySpeeds(candidate->port, parms);
    if (found) {
      ClosePort();
      // `ClosePort` has emptied `held_`, so after the swap `candidate` is empty and the `Release`
      // below does nothing. After a failed search it still holds the tried port, which is released
      // there.
      std::swap(held_, candidate);
    }
    Release(candidate);
  } else {
    Sleep(kPortSettleMs);
  }
  if (!found) return std::nullopt;

  // The new protocol must be in place before reading starts, which uses it.
  parms_ = *found;
  StartReadingAnew();
  status_ = GpsStatus::kFix;
  return found;
}

// On success the thread stays stopped, and `SearchGPS` starts it again. On failure the link
// resumes with its frames and decoder untouched.
std::optional<GPSParms> GPSSensor::SearchOwnPort(const GPSParms& parms) {
  reader_.DestroyGPSThread();
  // These are the settings that the link works with, not `found_settings` from before it was
  // opened. If they cannot be read, no speed is tried, for there would be no way back.
  const std::optional<SerialPort::Settings> working_settings = held_->port.GetSettings();
  if (working_settings) {
    if (std::optional<GPSParms> found = TrySpeeds(held_->port, parms)) return found;
  }
  if (working_settings && held_->port.Restore(*working_settings)) {
    reader_.CreateGPSThread(held_->port, parms_.protocol, read_mode_);
  } else {
    // A port left at a wrong speed is of no use, so it is given up, and the next reading of the
    // receiver reports `kNoPort`.
    Release(held_);
  }
  return std::nullopt;
}

// On success the port stays at the speed found. On failure it is left at whatever was tried last,
// and the caller has to restore or release it.
std::optional<GPSParms> GPSSensor::TrySpeeds(SerialPort& port, GPSParms parms) const {
  // The fastest first.
  for (auto rate = kGpsBaudRates.rbegin(); rate != kGpsBaudRates.rend(); ++rate) {
    const int baud_rate = *rate;
    const std::optional<GpsProtocol> protocol =
        port.Configure(baud_rate) ? DetectProtocol(port, read_mode_, 0) : std::nullopt;
    if (!protocol) continue;
    parms.baud_rate = baud_rate;
    parms.protocol = *protocol;
    return parms;
  }
  return std::nullopt;
}

// Gives a new link its full 5 s before `kNoFix` and 10 s before `kNoData`.
void GPSSensor::RestartTimeOuts() {
  reader_.RestartDataTimeOut();
  last_fix_tick_ = TickCount();
}

// Needs `held_` and `parms_` set and the old thread stopped. Old frames and the decoder's
// remembered fix are dropped, or they could pass for the new receiver's.
void GPSSensor::StartReadingAnew() {
  reader_.ForgetFrames();
  decoder_ = {};
  reader_.CreateGPSThread(held_->port, parms_.protocol, read_mode_);
}

// A playing track takes precedence over the receiver, which is then not read. With neither, the
// snapshot is empty and the satellite count stays as it was.
GpsSnapshot GPSSensor::GetSnapshot() {
  const int previous_satellites = satellites_with_signal_;
  GpsSnapshot snapshot;
  if (GetRecorderMode() == RecorderMode::kPlaying) {
    snapshot = recorder_.PlayNext();
    satellites_with_signal_ = static_cast<int>(std::ranges::count(snapshot.has_signal, true));
  } else if (status_ != GpsStatus::kNoPort) {
    snapshot = ReadReceiver();
    satellites_with_signal_ = snapshot.satellites_with_signal;
  }
  if (satellites_with_signal_ != previous_satellites) changed_ = true;
  return snapshot;
}

GpsSnapshot GPSSensor::ReadReceiver() {
  const HandOver latest = reader_.Latest();
  GpsSnapshot snapshot = decoder_.Decode(latest.frames, parms_.protocol);
  // Recorded as decoded, before a stale fix is withdrawn below.
  if (GetRecorderMode() == RecorderMode::kRecording) recorder_.Record(snapshot);

  if (snapshot.fix_mode >= kGoodFixMode) last_fix_tick_ = TickCount();
  const Tick silence_ms = TicksSince(latest.last_data_tick);
  // Later checks outrank earlier ones: no port over no data, no data over no fix.
  GpsStatus status = TicksSince(last_fix_tick_) > kNoFixAfterMs ? GpsStatus::kNoFix : GpsStatus::kFix;
  if (silence_ms > kNoDataAfterMs) status = GpsStatus::kNoData;
  if (!held_) status = GpsStatus::kNoPort;
  if (std::exchange(status_, status) != status) changed_ = true;
  if (status == GpsStatus::kNoData && silence_ms > kStaleFixAfterMs) snapshot.fix_mode = 0;
  return snapshot;
}

// Without a port the recorder is not even asked. `changed_` is set even when the start is refused.
bool GPSSensor::StartRecording(const Path& path, TextView name) {
  changed_ = true;
  return status_ != GpsStatus::kNoPort && recorder_.Start(RecorderMode::kRecording, path, name);
}

bool GPSSensor::StartPlayback(const Path& path, TextView name) {
  changed_ = true;
  return recorder_.Start(RecorderMode::kPlaying, path, name);
}

// Leaves a playing track alone, whereas `StopRecorder` ends either mode.
void GPSSensor::StopRecording() {
  if (GetRecorderMode() == RecorderMode::kRecording) StopRecorder();
}

void GPSSensor::StopPlayback() {
  if (GetRecorderMode() == RecorderMode::kPlaying) StopRecorder();
}

void GPSSensor::StopRecorder() {
  changed_ = true;
  recorder_.Stop();
}

}  // namespace wendomarix
