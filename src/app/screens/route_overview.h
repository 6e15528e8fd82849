#pragma once

#include "app/session/route_session.h"
#include "foundation/interface/interface_records.h"
#include "platform/gui/dialog.h"
#include "ui/double_tap.h"

namespace wendomarix {

/// The whole route on one map, with its destination, its length and its time. The creator saves the map view and the
/// zoom before, and restores them afterwards.
class CShowRouteDlg : public Dialog {
 public:
  static constexpr int kCloseCommand = 1833;

  /// Without `remaining` the figures are those of the whole route.
  CShowRouteDlg(Window* parent, NavigationRequest& request, std::optional<Remaining> remaining)
      : Dialog(parent), request_(request), remaining_(remaining) {}

 private:
  struct TextBox {
    Text text;
    Rect rect;
  };

  struct Marker {
    SkinPiece piece;
    GeoPoint place;
  };

  void OnInit() override;
  void OnSize() override { LayoutView(); }
  void OnPaint(DrawContext& context) override;
  void OnTimer(int id) override;
  void OnCommand(int command) override;
  void OnKeyDown(Key key) override;
  void OnKeyUp(Key key) override;
  void OnStylusUp(Point point) override;
  bool WantsAllKeys() const override { return true; }

  void BuildSummary();
  void LayoutView();
  void ZoomToRoute();
  void PaintWithoutRoute(DrawContext& context) const;

  NavigationRequest& request_;
  std::optional<Remaining> remaining_;
  TextBox destination_;
  TextBox summary_;
  Marker start_;
  Marker finish_;
  DoubleTap double_tap_{10};
};

}  // namespace wendomarix
