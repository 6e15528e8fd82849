#pragma once

#include <optional>
#include <utility>

#include "guidance/gps/fix_decoder.h"
#include "guidance/gps/receiver_reader.h"
#include "guidance/gps/track_recorder.h"

namespace wendomarix {

enum class GpsStatus {
  kFix = 0,  ///< Also for 5 s after the last fix, or after the port was opened.
  kNoPort = 1,
  kNoData = 3,  ///< No frame for 10 s, or not in the expected protocol.
  kNoFix = 4,
};

struct GPSParms {
  static constexpr int kVersion = 1;

  Text port_name = u"COM1:";
  int baud_rate = 19'200;
  GpsProtocol protocol = GpsProtocol::kSirf;
  int version = kVersion;  ///< Any other ends the program.

  bool operator==(const GPSParms&) const = default;
};

enum class ProtocolCheck { kSkip, kListen };

/// The link to the GPS receiver, or to a recorded track in its place. All of it is for the user-interface thread.
class GPSSensor {
 public:
  GPSSensor() = default;
  ~GPSSensor() { ClosePort(); }

  void SetReadBlindly(bool blindly) { read_mode_ = blindly ? ReadMode::kBlindly : ReadMode::kWhenQueued; }

  /// Closes whatever was open first. A receiver that fails the check leaves the port open, with status `kNoData`.
  bool OpenGPS(const GPSParms& parms, ProtocolCheck check);
  /// Tries the port of `parms` at eight speeds, for up to 16 s. When it finds a receiver, the link takes the port over
  /// and gives its speed and protocol; otherwise the link goes on as before.
  std::optional<GPSParms> SearchGPS(const GPSParms& parms);
  const GPSParms& GetGSPParmsState() const { return parms_; }
  /// Also puts the port's own settings back.
  void ClosePort();

  /// To be called once a tick: it plays or records one record, and updates all that the getters below give.
  GpsSnapshot GetSnapshot();
  GpsStatus GetStatus() const { return status_; }
  bool HasFixOrPlayback() const { return GetRecorderMode() == RecorderMode::kPlaying || status_ == GpsStatus::kFix; }
  int GetSatellitesWithSignal() const { return satellites_with_signal_; }
  /// Whether the status, the number of satellites or the recorder has changed since the last call.
  bool TestAndClearChanged() { return std::exchange(changed_, false); }

  RecorderMode GetRecorderMode() const { return recorder_.Mode(); }
  /// Both are refused unless the recorder is off; recording also needs an open port.
  bool StartRecording(const Path& path, TextView name);
  bool StartPlayback(const Path& path, TextView name);
  void StopRecording();
  void StopPlayback();
  void StopRecorder();
  /// Empty while the recorder is off.
  const Text& GetRecordFileName() const { return recorder_.Name(); }
  /// To that share of the track that plays.
  void SeekRecord(int numerator, int denominator) { recorder_.Seek(numerator, denominator); }
  /// Zeros unless a track plays.
  TrackPosition GetRecordPosition() const { return recorder_.Position(); }

 private:
  struct HeldPort {
    SerialPort port;
    SerialPort::Settings found_settings;
  };

  static std::optional<HeldPort> Hold(std::optional<SerialPort> port);
  static void Release(std::optional<HeldPort>& held);
  std::optional<GPSParms> TrySpeeds(SerialPort& port, GPSParms parms) const;
  std::optional<GPSParms> SearchOwnPort(const GPSParms& parms);
  void RestartTimeOuts();
  void StartReadingAnew();
  GpsSnapshot ReadReceiver();

  GPSParms parms_;
  ReadMode read_mode_ = ReadMode::kWhenQueued;
  std::optional<HeldPort> held_;
  ReceiverReader reader_;
  FixDecoder decoder_;
  TrackRecorder recorder_;
  GpsStatus status_ = GpsStatus::kNoPort;
  Tick last_fix_tick_ = TickCount();
  int satellites_with_signal_ = 0;
  bool changed_ = true;
};

}  // namespace wendomarix
