/*
 * Shows one maneuver at a time on the shared map canvas. Buttons and keys both end in
 * ShowManeuver, which finds the place, turns and centres the canvas view on it and asks for a
 * repaint. Painting then relies on that view, on the current index and on the two strips that
 * OnSize has laid out. A timer keeps taking in GPS data meanwhile.
 */
#include "app/screens/maneuver_viewer.h"

#include <array>

#include "app/panel_colors.h"
#include "app/screens/map_angle.h"
#include "display/map_canvas.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "platform/os/format.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

enum Command { kPrevious = 21, kNext = 22, kCounter = 23 };
/// The cells of "COMMANDBAR_SHOW_MANEUVER".
enum Image { kPreviousImage, kNextImage };

constexpr int kFollowTimer = 681;
constexpr int kFollowPeriodMs = 400;
constexpr int kTextStripHeight = 30;
/// From the point of the arrow to its tail, where a copy of the pictogram stands.
constexpr Point kArrowTail{-30, 46};
constexpr int kPictogramBelowTail = 4;

constexpr std::pair<ManeuverCode, TextView> kDirectionKeys[] = {
    {ManeuverCode::kContinue, u"IDS_DIRECTIONS_STRAIGHT"},
    {ManeuverCode::kTurnLeft, u"IDS_DIRECTIONS_TL"},
    {ManeuverCode::kTurnRight, u"IDS_DIRECTIONS_TR"},
    {ManeuverCode::kRoundaboutLeft, u"IDS_DIRECTIONS_CIRCLE_L"},
    {ManeuverCode::kRoundaboutRight, u"IDS_DIRECTIONS_CIRCLE_R"},
    {ManeuverCode::kRoundaboutStraight, u"IDS_DIRECTIONS_CIRCLE_STRAIGHT"},
    {ManeuverCode::kKeepLeft, u"IDS_DIRECTIONS_KL"},
    {ManeuverCode::kKeepRight, u"IDS_DIRECTIONS_KR"},
    {ManeuverCode::kMiddleOfFork, u"IDS_DIRECTIONS_K_STRAIGHT"},
    {ManeuverCode::kRoundaboutDestination, u"IDS_DIRECTIONS_EXIT_TO_CIRCLE"},
    {ManeuverCode::kDestination, u"IDS_DIRECTIONS_DESTINATION"}};

// A code that is not listed gives an empty text, which leaves the strip at the bottom blank.
Text DirectionText(ManeuverCode code) {
  for (const auto& [listed_code, text_key] : kDirectionKeys) {
    if (listed_code == code) return GetStdMsgParms(text_key);
  }
  return {};
}

// The wide pen goes first and the narrow one over it, which leaves an outline. With the tip at
// (100, 100) the shaft runs from (70, 146) to (100, 146) and then straight up, as the map is
// turned so that the driver comes from below.
void DrawArrow(DrawContext& context, Point tip, const PanelColors& colors) {
  for (const Pen& pen : {Pen{colors.text, 5}, Pen{colors.background, 3}}) {
    context.SetPen(pen);
    context.DrawPolyline(std::array{tip + kArrowTail, tip + Point{0, kArrowTail.y}, tip});
    context.DrawPolyline(std::array{tip + Point{-5, 10}, tip, tip + Point{5, 10}});
  }
}

}  // namespace

void CShowManeuverDlg::OnInit() {
  Bar().SetImages(LoadStdBitmapPiece(u"COMMANDBAR_SHOW_MANEUVER"));
  // Needed before ShowManeuver, which returns without filling the bar when it finds no place.
  UpdateCounter();
  ShowManeuver(index_);
  request_.UpdateFromGps();
  SetTimer(kFollowTimer, kFollowPeriodMs);
}

void CShowManeuverDlg::OnSize() {
  const Rect client = ClientRect();
  panel_rect_ = {0, 0, client.right, GetManeuverPanelSize().pictogram_size};
  text_rect_ = {0, client.bottom - kTextStripHeight, client.right, client.bottom};
  // The map gets what the two strips leave: with a client height of 320 and a pictogram size of
  // 60, it reaches from 60 to 290. The angle is passed back in, so a new size does not undo the
  // turn.
  request_.SetMapView({0, panel_rect_.bottom, client.right, text_rect_.top}, VehicleType::kPedestrian,
                      request_.canvas->View().angle_deg);
}

// The start counts as 0, so a list of six entries runs from 0/5 to 5/5.
void CShowManeuverDlg::UpdateCounter() {
  Bar().SetButtons(
      {{kPrevious, GetStdMsgParms(u"IDS_MANEUVER_PREVIOUS"), kPreviousImage},
       {kNext, GetStdMsgParms(u"IDS_MANEUVER_NEXT"), kNextImage},
       {.command = kCounter, .text = FormatText("{}/{}", index_, maneuvers_.Count() - 1), .enabled = false}});
}

void CShowManeuverDlg::ShowManeuver(int index) {
  const std::optional<ManeuverPoints> points = GetManeuverPoints(request_, index, maneuvers_.Count());
  if (!points) return;
  // Set only once the place is known, so that the panel, the counter and the map keep telling of
  // the same maneuver.
  index_ = index;
  SetViewFromPoints(*points);
  UpdateCounter();
  Invalidate();
}

void CShowManeuverDlg::SetViewFromPoints(const ManeuverPoints& points) {
  CMapCanvas& canvas = *request_.canvas;
  canvas.View().centre = points.at;
  // The angle puts the way back at the top, and half a turn more puts it at the bottom. If the
  // driver comes from the east, 270 + 180 = 450 becomes 90. Equal points give no direction, and
  // the old angle stays.
  if (const std::optional<double> backwards_deg = MapAngleTowardsDeg(points.at, points.behind))
    canvas.View().angle_deg = std::trunc(std::fmod(*backwards_deg + 180, 360));
  // This call serves for its return value; the next one sets the scale that stays, at twice that
  // value.
  const std::uint32_t closest_zoom = canvas.SetScale(0);
  canvas.SetScale(2 * closest_zoom);
}

void CShowManeuverDlg::OnPaint(DrawContext& context) {
  CMapCanvas& canvas = *request_.canvas;
  const PanelColors colors = PanelColorsFor(canvas.View().day_colors);
  context.FillRect(ClientRect(), kBlankMapColor);
  canvas.Paint(context);
  // The view is centred on the maneuver, so its centre is where the arrow must point.
  const Point tip = canvas.GeoToScreen(canvas.View().centre).value_or(ScreenPosition()).point;
  DrawArrow(context, tip, colors);

  const int side = panel_rect_.Height();
  context.FillRect(panel_rect_, colors.background);
  const PanelCells cells = PanelCells::Across({0, 0, panel_rect_.right - 1, side - 2}, side, side);
  DrawManeuverPanel(context, maneuvers_, index_, {colors, cells, canvas.View().units});
  // The pictogram is copied from the panel just painted on the same surface, so the panel must
  // come first. With the tip at (120, 200) and a side of 60, the copy starts at (30, 190) and ends
  // beside the tail at (90, 246).
  context.Blit(tip + kArrowTail + Point{-side, kPictogramBelowTail - side}, *context.Target(),
               {0, 0, side + 1, side - 1});

  context.FillRect(text_rect_, colors.background);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetTextColor(colors.text);
  DrawCenteredText(context, text_rect_, DirectionText(maneuvers_[index_].word.Code()), CentreIn::kFullWidth,
                   FontChoice::kMain);
}

void CShowManeuverDlg::OnTimer(int /*id*/) {
  if (request_.UpdateFromGps()) Invalidate();
}

void CShowManeuverDlg::OnCommand(int command) {
  if (command == kPrevious) OnPrevious();
  if (command == kNext) OnNext();
}

void CShowManeuverDlg::OnKeyDown(Key key) {
  // Up leads towards the destination, as in the maneuver list, which has it at the top.
  if (key == Key::kLeft || key == Key::kDown) OnPrevious();
  if (key == Key::kRight || key == Key::kUp) OnNext();
}

void CShowManeuverDlg::OnStylusDown(Point point) {
  // The panel spans the whole width, so the height alone decides.
  if (point.y <= panel_rect_.bottom) PostClose();
}

}  // namespace wendomarix
