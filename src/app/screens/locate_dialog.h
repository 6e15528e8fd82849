#pragma once

#include "foundation/interface/interface_records.h"
#include "guidance/navigation_request.h"
#include "platform/gui/dialog.h"
#include "platform/os/clock.h"
#include "ui/color_controls.h"
#include "ui/double_tap.h"

namespace wendomarix {

struct Arrival {
  GeoPoint destination;
  Direction direction = Direction::kEither;  ///< In which the route travels its last line.
  bool by_car = false;                       ///< The screen then closes itself once the driver leaves it alone.
  Text heading;                              ///< Empty for the usual one.
};

/// The arrival screen: a map turned along the destination's road, and what lies on either side of it. The creator saves
/// the map view before and restores it afterwards.
class CLocateDlg : public Dialog {
 public:
  enum Command { kZoomIn = 1707, kZoomOut = 1708, kClose = 1833 };

  CLocateDlg(NavigationRequest& request, Arrival arrival) : request_(request), arrival_(std::move(arrival)) {}

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnDestroy() override;
  void OnTimer(int id) override;
  void OnCommand(int command) override;
  void OnKeyDown(Key key) override;
  void OnKeyUp(Key key) override;
  void OnStylusUp(Point point) override;
  bool WantsAllKeys() const override { return true; }

  /// Empty when no road is found. Also turns the map and highlights the road.
  Text BuildDescription();

  NavigationRequest& request_;
  Arrival arrival_;
  SkinPiece marker_;
  GeoPoint road_start_;  ///< In the direction of arrival.
  GeoPoint road_end_;
  Rect heading_rect_;
  CColorEdit description_;
  DoubleTap double_tap_{10};
  Tick last_user_action_ = TickCount();
};

}  // namespace wendomarix
