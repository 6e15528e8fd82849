#pragma once

#include "guidance/gps/gps_sensor.h"
#include "guidance/prompts/maneuver_panel.h"

namespace wendomarix {

/// The corner of the main window with a bar for each satellite and a small picture of the receiver's state.
class GpsCell {
 public:
  void LoadPictures();
  /// Makes the next `DrawGpsBars` draw all of the cell, and not only what has changed.
  void Forget() { shown_.reset(); }
  void DrawGpsBars(DrawContext& context, const Rect& cell, const GPSSensor& link, const PanelColors& colors);

 private:
  enum class Shown { kNoFix, kFix, kRecorder };

  void DrawPicture(DrawContext& context, Point top_left, const GPSSensor& link);

  Surface play_;
  Surface record_;
  Surface fix_;
  Surface no_fix_;
  std::optional<Shown> shown_;
};

}  // namespace wendomarix
