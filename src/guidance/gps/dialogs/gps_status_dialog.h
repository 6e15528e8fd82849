#pragma once

#include "foundation/interface/interface_records.h"
#include "guidance/gps/gps_sensor.h"
#include "platform/gui/dialog.h"

namespace wendomarix {

/// Shows once a second what the receiver says: position, speed, time, what is wrong with it, and each satellite's
/// signal. Its one button opens the GPS settings.
class QoGpsDlg : public Dialog {
 public:
  QoGpsDlg(Window* parent, GPSSensor& link, DistanceUnits units) : Dialog(parent), link_(link), units_(units) {}

 private:
  void OnInit() override;
  void OnPaint(DrawContext& context) override { DrawStatus(context); }
  void OnTimer(int /*id*/) override { Invalidate(); }
  void OnCommand(int command) override;
  void OnKeyUp(Key key) override;
  void OnClose() override;
  bool WantsAllKeys() const override { return true; }

  bool IsPlaying() const { return link_.GetRecorderMode() == RecorderMode::kPlaying; }
  void DrawStatus(DrawContext& context);
  void DrawStatusLine(DrawContext& context, const GpsSnapshot& snapshot, const Rect& rect) const;
  void DrawDateAndTime(DrawContext& context, const GpsSnapshot& snapshot, const Rect& rect) const;

  GPSSensor& link_;
  DistanceUnits units_;
  SatelliteSkin sky_;
  Dialog* settings_page_ = nullptr;  ///< While it is open.
};

}  // namespace wendomarix
