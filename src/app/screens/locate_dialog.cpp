/*
 * Describes the place of arrival in text and shows it on the request's own canvas, whose view it
 * changes in place. OnInit calls BuildDescription before OnSize, because the first finds
 * road_start_, road_end_ and the map angle, and the second fits the scale to them. The timer
 * follows the GPS position and, on arrival by car, closes the screen once last_user_action_ is old
 * enough; key presses, taps, commands and a resize renew that time.
 */
#include "app/screens/locate_dialog.h"

#include <cmath>

#include "app/cursor/describe_road.h"
#include "app/panel_colors.h"
#include "app/screens/map_angle.h"
#include "display/map_canvas.h"
#include "display/overlay/map_marker.h"
#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "platform/os/format.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr int kFollowTimer = 674;
constexpr int kFollowPeriodMs = 400;
constexpr Tick kAutoCloseMs = 10'000;
constexpr int kDescriptionRows = 3;

/// Empty without a value.
Text Line(TextView label_key, TextView value) {
  return value.empty() ? Text() : FormatText("{} {}\r\n", GetStdMsgParms(label_key), value);
}

/// One line when both sides agree, or only one has a value.
Text BothSides(const Text& left, const Text& right, TextView left_key, TextView right_key, TextView common_key) {
  // With "Salem" on the left and nothing on the right, one line under the common label remains;
  // with both empty, Line() gives nothing.
  if (!left.empty() && !right.empty() && left != right) return Line(left_key, left) + Line(right_key, right);
  return Line(common_key, left.empty() ? right : left);
}

Text DescribeSides(const MapList& map, const GraphLineAtPoint& place, bool reversed) {
  const std::optional<MapObject> link = map.FindLinkPage(place.line);
  LinkAddressInfo info = link ? map.Addresses().GetLinkAddressInfo(*link) : LinkAddressInfo();
  const auto house = [&](const LinkAddressInfo::SideInfo& numbers, Side side) {
    return numbers.from.empty() ? Text() : GetAddressOnLine(map, place.line, side, place.percent).house;
  };
  Text left_house = house(info.left, Side::kLeft);
  Text right_house = house(info.right, Side::kRight);
  // Against the line's direction, its left side lies on the traveller's right. The house numbers
  // are looked up by the line's own sides, so the swap has to come after them.
  if (reversed) {
    std::swap(info.left, info.right);
    std::swap(left_house, right_house);
  }
  return Line(u"IDS_LOCATE_MSG7", left_house) + Line(u"IDS_LOCATE_MSG8", right_house) +
         Line(u"IDS_COMMONMSG15", JoinStreetNames(info.streets)) +
         BothSides(info.left.city, info.right.city, u"IDS_LOCATE_MSG3", u"IDS_LOCATE_MSG4", u"IDS_COMMONMSG16") +
         BothSides(info.left.zip, info.right.zip, u"IDS_LOCATE_MSG5", u"IDS_LOCATE_MSG6", u"IDS_COMMONMSG12");
}

Text DescribePosition(GeoPoint point) {
  // The letter carries the sign: a longitude of -122.5 is written "122.50000 W".
  return FormatText("{}\r\n{} {:.5f} {}, \r\n{} {:.5f} {}", GetStdMsgParms(u"IDS_UTILS_CAP8"),
                    GetStdMsgParms(u"IDS_GPSDLG_CAP2"), std::abs(point.longitude), point.longitude > 0 ? "E" : "W",
                    GetStdMsgParms(u"IDS_GPSDLG_CAP1"), std::abs(point.latitude), point.latitude > 0 ? "N" : "S");
}

void HighlightRoad(CMapCanvas& canvas, int line) {
  DrawStyle style;
  style.passes[0] = {true, {kWhite, 4}};
  style.passes[1] = {true, {Color::FromRgb(0xFF0000), 2}};
  MarkedCollections& set = canvas.HighlightSet(CMapCanvas::kStreetSet);
  set.SetStyle(style);
  canvas.MarkLinkInSet(CMapCanvas::kStreetSet, line);
  set.Show();
}

}  // namespace

void CLocateDlg::OnInit() {
  marker_ = LoadStdBitmap(u"DESTINATION");
  if (arrival_.heading.empty()) arrival_.heading = GetStdMsgParms(u"IDS_SHOWROUTE_CAP2");
  const PanelColors colors = PanelColorsFor(request_.canvas->View().day_colors);
  description_.Create(*this, {}, {.border = true});
  description_.SetBkColor(colors.background);
  description_.SetTextColor(colors.text);
  SetMainFont(description_);
  const Text description = BuildDescription();
  // No road, or a road without any details, leaves the position as the text.
  description_.SetText(description.empty() ? DescribePosition(arrival_.destination) : TrimRight(description));
  OnSize();
  SetTimer(kFollowTimer, kFollowPeriodMs);
}

Text CLocateDlg::BuildDescription() {
  const MapList& map = *request_.query_map;
  ViewSettings& view = request_.canvas->View();
  // All three start at the destination, so OnSize still has two points to work with when no line
  // is found below.
  view.centre = road_start_ = road_end_ = arrival_.destination;
  const std::optional<GraphLineAtPoint> place =
      map.FindGraphLineAtPoint(view.centre, arrival_.by_car ? LinkFilter::kRoutableOnly : LinkFilter::kAll);
  if (!place) return {};

  const bool reversed = arrival_.direction == Direction::kBackward;
  const auto place_at = [&](GeoPoint& point, int percent) {
    // A percentage that gives no point leaves that end of the road at the destination.
    if (const std::optional<ExactDotPoint> dots = map.FindPointByPercentForLink(place->line, percent))
      point = map.DotToDeg(*dots).point;
  };
  place_at(road_start_, reversed ? 0 : kWholeLinePercent);
  place_at(road_end_, reversed ? kWholeLinePercent : 0);
  HighlightRoad(*request_.canvas, place->line);
  // Without an angle the view stays turned as it was; a fraction is cut towards zero, 87.9 to 87.
  if (const auto angle_deg = MapAngleTowardsDeg(road_start_, road_end_)) view.angle_deg = std::trunc(*angle_deg);
  return DescribeSides(map, *place, reversed);
}

void CLocateDlg::OnSize() {
  if (!description_.Exists()) return;
  const Rect client = ClientRect();
  const int row_height = GetStdControlHeight();
  DrawContext measure;
  heading_rect_ = MeasureWrappedTextBox(measure, arrival_.heading, client, FontChoice::kMain);
  // The heading is measured in the main font but painted in the large one, so its box gets half as
  // much height again: 40 becomes 60.
  heading_rect_.bottom = heading_rect_.bottom * 3 / 2;
  // With a client height of 320 and rows of 20 the box spans 261 to 321, which puts its lower
  // border one pixel outside the window.
  description_.Move({0, client.bottom + 1 - kDescriptionRows * row_height, client.right, client.bottom + 1});

  CMapCanvas& canvas = *request_.canvas;
  const Rect map_area{0, heading_rect_.bottom, client.right, description_.Bounds().top};
  // Passes the view's own angle back in, so that a resize keeps the map turned as it is.
  request_.SetMapView(map_area, VehicleType::kPedestrian, canvas.View().angle_deg);
  // One row of the height is kept free of the road; when no zoom is found, the scale stays.
  if (const auto zoom = canvas.GetZoomToFit(road_start_, road_end_, map_area.Height() - row_height))
    canvas.SetScale(*zoom);
  last_user_action_ = TickCount();
}

void CLocateDlg::OnPaint(DrawContext& context) {
  CMapCanvas& canvas = *request_.canvas;
  context.FillRect(ClientRect(), kBlankMapColor);
  canvas.Paint(context);
  canvas.HighlightSet(CMapCanvas::kStreetSet).Clear();
  DrawMarkerAtPoint(context, canvas, arrival_.destination, marker_);
  const PanelColors colors = PanelColorsFor(canvas.View().day_colors);
  DrawWrappedTextBox(context, arrival_.heading, heading_rect_, Align::kLeft,
                     {colors.background, colors.text, colors.text}, FontChoice::kManeuverLarge);
}

// OnPaint clears the set as well, but a dialog that closes before its first paint would leave the
// road marked on the shared canvas.
void CLocateDlg::OnDestroy() { request_.canvas->HighlightSet(CMapCanvas::kStreetSet).Clear(); }

void CLocateDlg::OnTimer(int /*id*/) {
  if (request_.UpdateFromGps()) Invalidate();
  // Checked once per tick of 400 ms, so the screen closes up to about that much after the 10
  // seconds are over.
  if (arrival_.by_car && TicksSince(last_user_action_) > kAutoCloseMs) PostClose();
}

void CLocateDlg::OnCommand(int command) {
  const Rect map_area = request_.canvas->View().rect;
  const Rect notice_rect = Rect::At(map_area.TopLeft(), {map_area.Width(), GetStdControlHeight()});
  if (command == kZoomIn) request_.HalveMapScale(*this, notice_rect);
  if (command == kZoomOut) request_.DoubleMapScale(*this, notice_rect);
  if (command == kClose) PostClose();
  last_user_action_ = TickCount();
  SetFocus();
}

void CLocateDlg::OnKeyDown(Key key) {
  last_user_action_ = TickCount();
  if (key == Key::kUp || key == Key::kDown) OnCommand(key == Key::kUp ? kZoomIn : kZoomOut);
}

void CLocateDlg::OnKeyUp(Key key) {
  if (key == Key::kEnter) PostClose();
}

void CLocateDlg::OnStylusUp(Point point) {
  last_user_action_ = TickCount();
  // A single tap just restarts the countdown.
  if (double_tap_.IsSecond()) request_.canvas->CenterOnScreenPoint(point);
}

}  // namespace wendomarix
