#pragma once

#include "foundation/interface/interface_records.h"
#include "guidance/navigation_request.h"
#include "platform/gui/controls/scroll_bar.h"
#include "ui/double_tap.h"
#include "ui/list/list_cursor.h"

namespace wendomarix {

/// The maneuvers of the active route, shown in place of the map: the destination at the top, the start at the bottom.
/// The selection follows the vehicle unless the user is moving it.
class CManeuverListWnd : public Window {
 public:
  enum Command { kShowSelected = 1803, kClose = 1833 };

  // These two are posted.
  std::function<void(bool can_avoid)> on_selection;
  std::function<void(int maneuver_index)> on_show_maneuver;
  /// The list has hidden itself, as it does when it is empty.
  std::function<void()> on_closed;

  CManeuverListWnd(const NavigationRequest& request, const ManeuverList& maneuvers)
      : request_(request), maneuvers_(maneuvers) {}

  /// Hidden at first.
  void Create(Window& parent, const Rect& rect);
  void Resize(const Rect& rect);
  /// Selects the start, with no maneuver passed yet.
  void ResetScroll();

  void SelectManeuver(int maneuver_index);
  /// The selected maneuver if it can be avoided, else 0.
  int ManeuverToAvoid() const { return CanAvoid() ? IndexOf(cursor_.selection) : 0; }
  /// The vehicle drives towards that maneuver.
  void SyncWithRoute(int maneuver_index);
  void ShowSelectedOnMap();

  /// The keys come through the parent, which keeps the focus.
  void HandleKeyDown(Key key);
  void HandleKeyUp();

 private:
  void OnPaint(DrawContext& context) override;
  void OnCommand(int command) override;
  void OnStylusDown(Point point) override { OnStylusMove(point); }
  void OnStylusMove(Point point) override;
  void OnStylusUp(Point point) override;

  /// Rows and maneuvers count in opposite directions, so this also gives a maneuver's row.
  int IndexOf(int row) const { return maneuvers_.Count() - 1 - row; }
  int RowHeight() const { return cells_.pictogram_size + 4; }
  /// Avoiding a maneuver keeps off the road that it leads onto. Neither the start nor the destination has one to keep
  /// off, and the last turn's holds the destination.
  bool CanAvoid() const { return cursor_.selection > 1 && cursor_.selection < cursor_.count - 1; }
  void SelectLast();
  void MoveBy(int steps);
  void Refresh();

  const NavigationRequest& request_;
  const ManeuverList& maneuvers_;
  ManeuverCells cells_;
  ListCursor cursor_;
  ScrollBar scroll_bar_;
  HeldKey held_key_;
  DoubleTap double_tap_{50};
  int next_maneuver_ = -1;  ///< Those before it have been passed.
  Tick last_user_action_ = TickCount();
};

}  // namespace wendomarix
