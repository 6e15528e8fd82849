/*
 * Divides the main window into rectangles and draws the map, the maneuver sign, the GPS bars and
 * the status line into them. Relayout has to run before any drawing, because it also sizes the
 * offscreen map surface and gives the canvas its view rectangle. Each map frame is rendered to
 * that surface and then copied to the window, shifted while the map is held. The other parts are
 * painted straight into the window. The session is held by reference and must outlive the view.
 */
#include "app/window/main_view.h"

#include "app/panel_colors.h"
#include "display/map_canvas.h"
#include "foundation/interface/skin.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr int kGpsCellWidth = 34;
constexpr int kFullViewSignMargin = 3;
constexpr DayAndNight<Color> kFullViewSignTint{Color::FromRgb(0x000080), Color::FromRgb(0x00FF00)};

}  // namespace

// The mode is kept here and mirrored in the canvas flag, so both change together; the flag is
// cleared for every mode but the tilted one.
void MainView::SetMode(DisplayMode mode) {
  mode_ = mode;
  session_.request.canvas->View().enhanced_3d = mode == DisplayMode::kTilted;
}

void MainView::Relayout(const Rect& client, int slider_width) {
  const ManeuverCells sign = GetManeuverPanelSize();
  // The strip takes two thirds of a control's height: a height of 30 gives a strip of 20.
  const int strip_top = client.bottom - 2 * GetStdControlHeight() / 3;
  layout_.sign_box = {0, 0, client.right, sign.pictogram_size};
  layout_.sign_cells =
      PanelCells::Across({0, 0, client.right, sign.pictogram_size - 1}, sign.pictogram_size, sign.distance_width);
  layout_.gps_cell = {client.right - kGpsCellWidth, strip_top, client.right, client.bottom + 1};
  layout_.status_box = {0, strip_top, layout_.gps_cell.left, client.bottom + 1};
  // The sign takes space only while there are maneuvers, and the strip only in a car. With a
  // client of 240 by 300, a slider of 20, a sign of 40 and a strip of 20, the map in a car with a
  // route is {0, 40, 220, 280}. A change in any of these needs another Relayout.
  layout_.map = {0, session_.HasManeuvers() ? layout_.sign_box.bottom : 0, client.right - slider_width,
                 session_.IsCar() ? strip_top : client.bottom};
  layout_.slider = {layout_.map.right, layout_.map.top, client.right, layout_.map.bottom};
  layout_.maneuver_list = {0, layout_.sign_box.bottom, client.right, client.bottom};

  map_surface_.Create(layout_.map.GetSize(), kBlankMapColor);
  CMapCanvas& canvas = *session_.request.canvas;
  // The view starts at the origin, so canvas points count from the map's corner, not the window's.
  canvas.View().rect = Rect::At({}, layout_.map.GetSize());
  canvas.Compass().SetPosition({CCompassRose::kNeedleLength / 2, CCompassRose::kNeedleLength / 2});
}

PanelColors MainView::Colors() const { return PanelColorsFor(session_.request.canvas->View().day_colors); }

void MainView::DrawAll(DrawContext& context, std::optional<Point> pan) {
  if (session_.IsCar()) {
    gps_cell_.Forget();
    DrawGpsBars(context);
    DrawStatusLine(context);
  }
  DrawManeuverSign(context);
  DrawMapFrame(context, pan, Redraw::kForced);
}

void MainView::DrawMapFrame(DrawContext& context, std::optional<Point> pan, Redraw redraw) {
  RenderMap(redraw);
  // A zero pan also takes this way, so the prompt is not drawn while the map is held.
  if (pan) return DrawPanPreview(context, *pan);
  const CMapCanvas& canvas = *session_.request.canvas;
  // Drawn on the surface before the copy, so the map and the prompt reach the window together.
  if (session_.IsCar()) session_.prompt.Draw(map_surface_.GetDC(), layout_.map.GetSize(), canvas.GetLabelFont());
  context.Blit(layout_.map.TopLeft(), map_surface_.GetSurface(), Rect::At({}, layout_.map.GetSize()));
}

void MainView::RenderMap(Redraw redraw) {
  CMapCanvas& canvas = *session_.request.canvas;
  VisualPrompt::Frame prompt;
  if (session_.IsCar()) {
    session_.prompt.ClearText(session_.progress.maneuver_index);
    prompt = session_.prompt.Tick();
  }
  bool& day_colors = canvas.View().day_colors;
  // day_colors refers to the canvas's own setting. Flipping it here and again at the end restores
  // it: true becomes false, then true. A return in between would leave the colours swapped.
  day_colors ^= prompt.swap_colors;
  // Without a car the fix counts as present, and the auto driver is not touched.
  const bool has_fix = !session_.IsCar() || session_.request.auto_driver->Link().HasFixOrPlayback();
  const GpsFix fix = has_fix ? GpsFix::kPresent : GpsFix::kMissing;
  if (mode_ == DisplayMode::kRoad) {
    // The local pointer keeps the route alive while it is drawn; without a route an empty one is
    // shown.
    const std::shared_ptr<Route> route = session_.request.route;
    canvas.DrawRoadView(map_surface_.GetDC(), route ? ShownRoute{route->items, route->summary} : ShownRoute(), fix,
                        redraw);
  } else {
    canvas.DrawMap(Tilt::kAllowed);
    canvas.Paint(map_surface_, fix);
  }
  if (prompt.showing == VisualNotifications::kSign) DrawFullViewSign(map_surface_.GetDC());
  day_colors ^= prompt.swap_colors;
}

void MainView::DrawFullViewSign(DrawContext& context) const {
  const ViewSettings& view = session_.request.canvas->View();
  // Rounds both sides down to even numbers before the margin: a width of 241 becomes 240, then
  // 234.
  const Rect sign = Rect::At(0, 0, layout_.map.Width() / 2 * 2, layout_.map.Height() / 2 * 2)
                        .Inset(kFullViewSignMargin, kFullViewSignMargin);
  // The two text cells have no height, so only the pictogram shows.
  PanelCells cells = PanelCells::Across({sign.left, sign.bottom, sign.right, sign.bottom}, 0, sign.Width() / 3);
  cells.pictogram = sign;
  // Read while the colours may be swapped, so the tint matches the map under the sign.
  const Color tint = view.day_colors ? kFullViewSignTint.day : kFullViewSignTint.night;
  DrawManeuverPanel(context, session_.maneuvers, session_.progress.shown_index,
                    {.colors = {tint, kWhite, kWhite, kWhite}, .cells = cells, .units = view.units, .overlay = true},
                    session_.progress.to_maneuver_m);
}

// Moves the last rendered picture instead of drawing a new one at the new place. The clip keeps it
// off the sign and the strip, and the white fill covers the part that the shift leaves bare.
void MainView::DrawPanPreview(DrawContext& context, Point pan) const {
  const ScopedDrawState saved(context);
  context.SetClip(layout_.map);
  context.FillRect(layout_.map, kWhite);
  context.Blit(layout_.map.TopLeft() + pan, map_surface_.GetSurface(), Rect::At({}, layout_.map.GetSize()));
}

void MainView::DrawManeuverSign(DrawContext& context) const {
  DrawManeuverPanel(context, session_.maneuvers, session_.progress.shown_index,
                    {Colors(), layout_.sign_cells, session_.request.canvas->View().units},
                    session_.progress.to_maneuver_m);
}

void MainView::DrawGpsBars(DrawContext& context) {
  gps_cell_.DrawGpsBars(context, layout_.gps_cell, session_.request.auto_driver->Link(), Colors());
}

// The text is kept because DrawAll repaints the status line from it.
void MainView::ShowStatus(DrawContext& context, const Text& text) {
  if (text == status_) return;
  status_ = text;
  DrawStatusLine(context);
}

void MainView::DrawStatusLine(DrawContext& context) const {
  DrawTextBox(context, status_, layout_.status_box, {Colors().background, Colors().text}, {.lines = Lines::kSingle},
              FontChoice::kSmallBold);
}

}  // namespace wendomarix
