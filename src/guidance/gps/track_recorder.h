#pragma once

#include <optional>

#include "guidance/gps/gps_snapshot.h"
#include "platform/os/file.h"

namespace wendomarix {

enum class RecorderMode { kOff, kPlaying, kRecording };

/// In bytes.
struct TrackPosition {
  std::int64_t position = 0;
  std::int64_t size = 0;
};

/// Writes snapshots into a track file, or reads them from one.
class TrackRecorder {
 public:
  RecorderMode Mode() const { return mode_; }
  const Text& Name() const { return name_; }

  /// Only while off. Recording replaces the file.
  bool Start(RecorderMode mode, const Path& path, TextView name);
  void Stop();

  /// Only while recording. A snapshot with the same time as the one before is left out.
  void Record(const GpsSnapshot& snapshot);
  /// Only while playing. After the last record comes the first.
  GpsSnapshot PlayNext();

  /// These two concern only a track that plays.
  void Seek(int numerator, int denominator);
  TrackPosition Position() const;

 private:
  RecorderMode mode_ = RecorderMode::kOff;
  std::optional<File> file_;
  Text name_;
  float last_time_key_ = 0;
};

}  // namespace wendomarix
