#pragma once

#include "app/screens/maneuver_points.h"
#include "ui/dyn_dialog.h"

namespace wendomarix {

/// Steps through the maneuvers of the route, each on a close map that is turned the way the driver comes. The creator
/// saves the map view and the zoom before, and restores them afterwards.
class CShowManeuverDlg : public CJdDynDialog {
 public:
  /// The list must have an entry of that index.
  CShowManeuverDlg(NavigationRequest& request, const ManeuverList& maneuvers, int index)
      : CJdDynDialog(nullptr), request_(request), maneuvers_(maneuvers), index_(index) {}

  /// The maneuver that is shown, or was last.
  int Index() const { return index_; }

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnTimer(int id) override;
  void OnCommand(int command) override;
  void OnKeyDown(Key key) override;
  void OnStylusDown(Point point) override;
  bool WantsAllKeys() const override { return true; }

  /// Both go round at the ends of the list.
  void OnPrevious() { ShowManeuver((index_ + maneuvers_.Count() - 1) % maneuvers_.Count()); }
  void OnNext() { ShowManeuver((index_ + 1) % maneuvers_.Count()); }
  /// Nothing changes when its place on the map cannot be found.
  void ShowManeuver(int index);
  void SetViewFromPoints(const ManeuverPoints& points);
  void UpdateCounter();

  NavigationRequest& request_;
  const ManeuverList& maneuvers_;
  int index_;
  Rect panel_rect_;
  Rect text_rect_;
};

}  // namespace wendomarix
