#pragma once

#include "guidance/gps/gps_sensor.h"
#include "platform/gui/controls/track_bar.h"
#include "ui/dyn_dialog.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {

/// Records the receiver into a track, or plays one in its place. Starting either closes the dialog.
class RkSimDlg : public CJdDynDialog {
 public:
  /// `step_ms` is the guidance timer's present period.
  RkSimDlg(Window* parent, GPSSensor& link, Path track_folder, int step_ms);

  /// The period that the guidance timer is to have: shorter than usual while a track plays fast.
  int PlaybackStepMs() const;

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnTimer(int id) override;
  void OnCommand(int command) override;

  RecorderMode Mode() const { return link_.GetRecorderMode(); }
  Rect StatusRect() const;
  /// Selects the track of that name, else the last.
  void RefillList(TextView name);
  void UpdateControls();
  void OnTrackSelected();
  void OnSliderMoved();
  void Play();
  void Record();
  void Stop();
  void DeleteTrack();
  void ShowSpeedMenu();
  void Flash(TextView text_key);

  GPSSensor& link_;
  Path folder_;
  std::vector<Text> tracks_;
  int speed_index_ = 0;
  bool blink_on_ = false;
  Surface play_picture_;
  Surface record_picture_;
  CScrollList list_;
  TrackBar slider_;
  Label position_label_;
};

}  // namespace wendomarix
