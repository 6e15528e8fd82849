/*
 * Writes snapshots to a track file as fixed-size records, or plays them back in an endless loop.
 * `Start` opens the file and sets the mode, which stays until `Stop`; `Record` and `PlayNext` use
 * the file unchecked, so they need a successful `Start` first.
 */
#include "guidance/gps/track_recorder.h"

#include "guidance/gps/gps_time.h"

namespace wendomarix {

using track_format::kRecordSize;

bool TrackRecorder::Start(RecorderMode mode, const Path& path, TextView name) {
  if (mode_ != RecorderMode::kOff) return false;
  file_ = File::Open(path, mode == RecorderMode::kRecording ? OpenMode::kCreate : OpenMode::kRead);
  if (!file_) return false;
  mode_ = mode;
  name_ = Text(name);
  return true;
}

void TrackRecorder::Stop() {
  file_.reset();
  name_.clear();
  mode_ = RecorderMode::kOff;
}

void TrackRecorder::Record(const GpsSnapshot& snapshot) {
  const float key = GetTimeKey(snapshot);
  // The stored key starts at 0, the key of an invalid NMEA date, so such snapshots are skipped
  // until a valid one has come.
  if (key == last_time_key_) return;
  last_time_key_ = key;
  const std::int64_t end = file_->Position();
  if (file_->Write(EncodeTrackRecord(snapshot))) return;
  // A part of a record would shift all that follow.
  file_->Truncate(end);
  file_->Seek(end);
}

GpsSnapshot TrackRecorder::PlayNext() {
  // A rest shorter than a record is skipped: in a file of 400 bytes, playing restarts after the
  // second record, at 304.
  if (file_->Size() - file_->Position() < kRecordSize) file_->Seek(0);
  const Bytes record = file_->Read(kRecordSize);
  return record.size() == kRecordSize ? DecodeTrackRecord(record) : GpsSnapshot{};
}

void TrackRecorder::Seek(int numerator, int denominator) {
  // Dividing before the last multiplication lands on a record's start: with 20 records, 1/3 gives
  // record 6, byte 912.
  if (mode_ == RecorderMode::kPlaying && denominator != 0)
    file_->Seek(numerator * (file_->Size() / kRecordSize) / denominator * kRecordSize);
}

TrackPosition TrackRecorder::Position() const {
  return mode_ == RecorderMode::kPlaying ? TrackPosition{file_->Position(), file_->Size()} : TrackPosition{};
}

}  // namespace wendomarix
