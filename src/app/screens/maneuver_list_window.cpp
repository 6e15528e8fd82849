/*
 * Shows a route's maneuvers in rows and keeps two positions: cursor_, which the user and the route
 * both move, and next_maneuver_, the furthest maneuver that SyncWithRoute has accepted. Keys,
 * stylus and scroll bar go through MoveBy. Changes of the selection end in Refresh, which brings
 * the scroll bar, the picture and the on_selection callback into line with the cursor.
 */
#include "app/screens/maneuver_list_window.h"

#include <algorithm>

#include "app/screens/maneuver_points.h"
#include "display/map_canvas.h"
#include "foundation/interface/skin.h"
#include "guidance/prompts/maneuver_panel.h"

namespace wendomarix {
namespace {

constexpr int kCellGap = 2;
/// The selection stays where the user has put it for this long.
constexpr Tick kUserHoldMs = 2000;

constexpr PanelColors RowColors(std::uint32_t background, Color text) {
  return {Color::FromRgb(background), text, text, text};
}

constexpr DayAndNight<PanelColors> kNormalRow{RowColors(0x98AAD5, kBlack), RowColors(0x40485C, kWhite)};
constexpr DayAndNight<PanelColors> kSelectedRow{RowColors(0x40485C, kWhite),
                                                RowColors(0x283346, Color::FromRgb(0x00FF00))};
constexpr PanelColors kPassedRow = RowColors(0xA69E8E, kWhite);

}  // namespace

void CManeuverListWnd::Create(Window& parent, const Rect& rect) {
  cells_ = GetManeuverIconSize();
  scroll_bar_.on_scroll = [this](ScrollAction action, int position) {
    // The bar gives a position to go to and MoveBy takes steps: from selection 4 to position 9 is
    // 5 steps.
    MoveBy(scroll_bar_.PositionAfter(action, position) - cursor_.selection);
  };
  Window::Create(parent, rect, {.visible = false, .border = true});
  next_maneuver_ = -1;
  Resize(rect);
}

void CManeuverListWnd::Resize(const Rect& rect) {
  Move(rect);
  scroll_bar_.DockIn(*this);
  // A height of 200 with rows of 32 gives 6. The inner max avoids a division by zero, the outer
  // keeps one row in a window too low for any.
  cursor_.visible_rows = std::max(1, ClientRect().Height() / std::max(1, RowHeight()));
  SelectLast();
}

void CManeuverListWnd::ResetScroll() {
  // Lies below every valid index, so the next SyncWithRoute counts as a new maneuver.
  next_maneuver_ = -1;
  SelectLast();
}

void CManeuverListWnd::SelectLast() {
  cursor_ = {.count = maneuvers_.Count(), .visible_rows = cursor_.visible_rows};
  scroll_bar_.SetRange(cursor_.count - 1, cursor_.visible_rows);
  Invalidate();
  SelectManeuver(0);
}

void CManeuverListWnd::SelectManeuver(int maneuver_index) {
  if (!maneuvers_.Has(maneuver_index)) return;
  // IndexOf gives a row here and an index in ShowSelectedOnMap and OnPaint, so it has to be its
  // own inverse.
  cursor_.selection = IndexOf(maneuver_index);
  cursor_.EnsureVisible();
  Refresh();
}

void CManeuverListWnd::SyncWithRoute(int maneuver_index) {
  if (!maneuvers_.Has(maneuver_index) || maneuver_index < next_maneuver_) return;
  const int row = IndexOf(maneuver_index);
  // A repeat of the same maneuver brings the selection back once the user has left it alone for
  // 2000 ms; a later maneuver takes it at once.
  if (maneuver_index == next_maneuver_ && (row == cursor_.selection || TicksSince(last_user_action_) < kUserHoldMs))
    return;
  next_maneuver_ = maneuver_index;
  cursor_.top = cursor_.row = cursor_.selection = 0;
  cursor_.MoveBy(row);
  Refresh();
}

void CManeuverListWnd::ShowSelectedOnMap() {
  const int index = IndexOf(cursor_.selection);
  // The callback and the index are copied into the posted call, which so needs nothing of this
  // window when it runs.
  if (maneuvers_.Has(index) && GetManeuverPoints(request_, index, maneuvers_.Count()))
    Parent()->Post([show = on_show_maneuver, index] { show(index); });
}

void CManeuverListWnd::Refresh() {
  cursor_.ValidateSelection();
  scroll_bar_.SetPosition(cursor_.selection);
  Invalidate();
  Post([this] { on_selection(CanAvoid()); });
}

void CManeuverListWnd::MoveBy(int steps) {
  last_user_action_ = TickCount();
  if (cursor_.count > 1 && cursor_.MoveBy(steps)) Refresh();
}

void CManeuverListWnd::HandleKeyDown(Key key) {
  const int step = held_key_.NextStep();
  MoveBy(key == Key::kUp ? -step : key == Key::kDown ? step : 0);
}

void CManeuverListWnd::HandleKeyUp() {
  last_user_action_ = TickCount();
  held_key_.Release();
}

void CManeuverListWnd::OnCommand(int command) {
  if (command == kClose) {
    Hide();
    on_closed();
  } else if (command == kShowSelected) {
    last_user_action_ = TickCount();
    if (request_.canvas->HighlightSet(CMapCanvas::kRouteSet).IsVisible()) ShowSelectedOnMap();
  }
}

void CManeuverListWnd::OnStylusMove(Point point) {
  // With 6 rows of 32 in a height of 200, a stylus at 195 falls in row 6 and is held to row 5, the
  // last one. A row beyond the last maneuver gives no steps.
  const int row = std::min(point.y / RowHeight(), cursor_.visible_rows - 1);
  MoveBy(cursor_.top + row < cursor_.count ? row - cursor_.row : 0);
}

void CManeuverListWnd::OnStylusUp(Point /*point*/) {
  last_user_action_ = TickCount();
  if (double_tap_.IsSecond()) ShowSelectedOnMap();
}

void CManeuverListWnd::OnPaint(DrawContext& context) {
  // Posted, so that the window is not hidden in the middle of its own paint.
  if (maneuvers_.IsEmpty()) return PostCommand(kClose);
  const ViewSettings& view = request_.canvas->View();
  const auto by_light = [&](const DayAndNight<PanelColors>& colors) {
    return view.day_colors ? colors.day : colors.night;
  };
  context.FillRect(ClientRect(), by_light(kNormalRow).background);
  for (int row = 0; row < cursor_.visible_rows; ++row) {
    const int index = IndexOf(cursor_.top + row);
    const Rect pictogram = Rect::At(kCellGap, row * RowHeight() + 1, cells_.pictogram_size, RowHeight() - 2);
    const Rect distance =
        Rect::At(pictogram.right + kCellGap, pictogram.top, cells_.distance_width, pictogram.Height());
    const Rect name{distance.right + kCellGap, distance.top, ClientRect().right - ScrollBar::kWidth - kCellGap,
                    distance.bottom};
    // The selected row's colours win over the passed ones; while next_maneuver_ is -1 no maneuver
    // counts as passed.
    const PanelColors colors = row == cursor_.row       ? by_light(kSelectedRow)
                               : index < next_maneuver_ ? kPassedRow
                                                        : by_light(kNormalRow);
    DrawManeuverPanel(context, maneuvers_, index, {colors, {pictogram, distance, name}, view.units});
  }
}

}  // namespace wendomarix
