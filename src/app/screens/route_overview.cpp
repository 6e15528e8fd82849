/*
 * Fits the whole route into the map and puts its figures and its destination in two boxes below.
 * OnInit has a fixed order: the texts give the boxes their heights, the boxes leave the map its
 * area, and the zoom is chosen for that area. All of it works on the canvas that the request
 * shares with other screens. Without a route none of this runs, no timer starts, and painting
 * shows a message instead.
 */
#include "app/screens/route_overview.h"

#include <cmath>

#include "app/panel_colors.h"
#include "app/session/travel_time.h"
#include "display/map_canvas.h"
#include "display/overlay/map_marker.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "guidance/readouts.h"
#include "platform/os/format.h"
#include "route/graph/road_graph.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr int kFollowTimer = 680;
constexpr int kFollowPeriodMs = 400;
/// Left free around the route, for the markers.
constexpr int kRouteMargin = 10;
constexpr int kNoRouteTop = 50;

// The coordinates stand in only when every part of the address is empty. Longitude -3.5 and
// latitude 40.25 give "Lon. 3.50000 W, Lat. 40.25000 N"; the letter carries the sign.
Text DescribeDestination(const AddressRecord& place) {
  Text words = JoinNonEmpty(
      {place.name, place.house_number, place.street, place.city, place.zip, place.state, place.country}, u", ");
  if (!words.empty()) return words;
  const auto [longitude, latitude] = place.point.point;
  return FormatText("Lon. {:.5f} {}, Lat. {:.5f} {}", std::abs(longitude), longitude > 0 ? 'E' : 'W',
                    std::abs(latitude), latitude > 0 ? 'N' : 'S');
}

/// Each line counts with its whole seconds.
Remaining MeasureRoute(const RoadNetwork& graph, const Route& route) {
  // Some graphs store times in tenths of a second. The divisor is a double, so the fraction is cut
  // off by trunc and not by the division.
  const double units_per_second = graph.HasTenthsOfSeconds() ? 10 : 1;
  Remaining total;
  for (const PathItem& item : route.items) {
    total.distance_m += graph.LineLength(item.line);
    total.time_s += std::trunc(graph.LineTime(item.line) / units_per_second);
  }
  // Takes back the part of an end line that is not driven. A line of 95 tenths was counted as 9 s;
  // leaving out 40 percent takes 3.8 s off, and 5.2 is cut to 5.
  const auto leave_out = [&](int line, int percent) {
    const double share = static_cast<double>(percent) / kWholeLinePercent;
    total.distance_m -= graph.LineLength(line) * share;
    total.time_s = std::trunc(total.time_s - graph.LineTime(line) * share / units_per_second);
  };
  // Items run from the destination to the start. On a route of a single line both are the same
  // item, and both of its ends are taken off in turn.
  const PathItem& first = route.items.back();
  const PathItem& last = route.items.front();
  leave_out(first.line, PercentBehind(first.direction, route.summary.start_percent));
  leave_out(last.line, PercentAhead(last.direction, route.summary.end_percent));
  return total;
}

// A unit other than these two leaves the length empty, and its line is then dropped from the text.
// 12345 m reads "12.3 km".
Text DescribeFigures(const Remaining& figures, DistanceUnits units, bool with_arrival) {
  const auto line = [](TextView label_key, TextView value) { return GetStdMsgParms(label_key) + u": " + Text(value); };
  Text length;
  if (units == DistanceUnits::kKilometres) length = FormatText("{:.1f} km", figures.distance_m / 1000);
  if (units == DistanceUnits::kMiles) length = FormatText("{:.1f} mi", figures.distance_m / kMetresPerMile);
  const TravelTimeTexts time = DescribeTravelTime(figures.time_s);
  return JoinNonEmpty(
      {length.empty() ? Text() : line(u"IDS_SHOWROUTE_CAP3", length), line(u"IDS_SHOWROUTE_CAP4", time.duration),
       with_arrival ? line(u"IDS_SHOWROUTE_CAP5", time.arrival) : Text()},
      u"\n");
}

}  // namespace

void CShowRouteDlg::OnInit() {
  if (!request_.route) return;
  BuildSummary();
  LayoutView();
  ZoomToRoute();
  SetTimer(kFollowTimer, kFollowPeriodMs);
}

void CShowRouteDlg::BuildSummary() {
  const Route& route = *request_.route;
  // The remaining figures and the arrival time are for driving only. In another mode the whole
  // route is measured, even if remaining figures were handed in.
  const bool by_car = request_.current_view.vehicle_mode == VehicleType::kCar;
  destination_.text =
      GetStdMsgParms(u"IDS_SHOWROUTE_CAP2") + u":\n" + DescribeDestination(request_.calculated_destination);
  summary_.text = DescribeFigures(by_car && remaining_ ? *remaining_ : MeasureRoute(*request_.graph, route),
                                  request_.canvas->View().units, by_car);

  const MapList& map = *request_.query_map;
  const auto place = [&](Marker& marker, TextView piece, const PathItem& item, int percent) {
    marker.piece = LoadStdBitmap(piece);
    if (const std::optional<ExactDotPoint> dots = map.FindPointByPercentForLink(item.line, percent))
      marker.place = map.DotToDeg(*dots).point;
  };
  // The percents come from the highlighted set, while the lines come from the route, so the two
  // must belong together.
  const RouteEnds& ends = request_.canvas->HighlightSet(CMapCanvas::kRouteSet).GetRouteEnds();
  place(start_, u"START", route.items.back(), ends.start_percent);
  place(finish_, u"FINISH", route.items.front(), ends.end_percent);
}

void CShowRouteDlg::LayoutView() {
  // A resize can come before the texts exist, and without a route they never do; the map view is
  // then left alone.
  if (summary_.text.empty()) return;
  Rect map_area = ClientRect();
  DrawContext measure;
  // Stacked from the bottom up, so the order here puts the summary lowest. In a client 320 high, a
  // summary of 50 takes 270 to 321; a destination of 34 then takes 236 to 271, and the map ends at
  // 236.
  for (TextBox* box : {&summary_, &destination_}) {
    const int height = MeasureWrappedTextBox(measure, box->text, map_area, FontChoice::kMain).Height();
    // Each box shares its bottom edge with what lies below.
    box->rect = {0, map_area.bottom - height, map_area.right, map_area.bottom + 1};
    map_area.bottom = box->rect.top;
  }
  request_.SetMapView(map_area, VehicleType::kPedestrian, request_.canvas->View().angle_deg);
}

// Runs only from OnInit, after LayoutView has set the view's rectangle. A later resize therefore
// keeps the zoom that the user has chosen.
void CShowRouteDlg::ZoomToRoute() {
  CMapCanvas& canvas = *request_.canvas;
  ViewSettings& view = canvas.View();
  const DotBox& box = canvas.HighlightSet(CMapCanvas::kRouteSet).Box();
  const GeoPoint a = canvas.DotToDeg(DotPoint{box.min_x, box.min_y}).point;
  const GeoPoint b = canvas.DotToDeg(DotPoint{box.max_x, box.max_y}).point;
  view.centre = {(a.longitude + b.longitude) / 2, (a.latitude + b.latitude) / 2};
  const Size room = view.rect.Inset(kRouteMargin, kRouteMargin).GetSize();
  // The angle matters because a turned map needs a different scale for the same box. If no zoom
  // fits, the scale stays as it was and only the centre has moved.
  if (const auto zoom = canvas.GetZoomToFitRect(a, b, room, view.angle_deg)) canvas.SetScale(*zoom);
}

void CShowRouteDlg::OnPaint(DrawContext& context) {
  if (!request_.route) return PaintWithoutRoute(context);
  CMapCanvas& canvas = *request_.canvas;
  context.FillRect(ClientRect(), kBlankMapColor);
  canvas.Paint(context);
  // Drawn between the map and the boxes, so a marker near the lower edge is covered by the text
  // and not the other way round.
  for (const Marker* marker : {&start_, &finish_}) DrawMarkerAtPoint(context, canvas, marker->place, marker->piece);
  const PanelColors colors = PanelColorsFor(canvas.View().day_colors);
  for (const TextBox* box : {&summary_, &destination_})
    DrawWrappedTextBox(context, box->text, box->rect, Align::kLeft, {colors.background, colors.text},
                       FontChoice::kMain);
}

void CShowRouteDlg::PaintWithoutRoute(DrawContext& context) const {
  const PanelColors colors = PanelColorsFor(request_.canvas->View().day_colors);
  const Rect client = ClientRect();
  context.FillRect(client, colors.background);
  context.SetBackgroundMode(BackgroundMode::kTransparent);
  context.SetTextColor(colors.text);
  DrawCenteredText(context, {0, kNoRouteTop, client.right, client.bottom},
                   GetStdMsgParms(u"IDS_COMMONMSG13") + u"\n\n" + GetStdMsgParms(u"IDS_MANLIST_MSG1"),
                   CentreIn::kFullWidth, FontChoice::kManeuverLarge);
}

void CShowRouteDlg::OnTimer(int /*id*/) {
  if (request_.UpdateFromGps()) Invalidate();
}

void CShowRouteDlg::OnCommand(int command) {
  if (command == kCloseCommand) PostClose();
}

void CShowRouteDlg::OnKeyDown(Key key) {
  if (key == Key::kUp) request_.canvas->ZoomIn();
  if (key == Key::kDown) request_.canvas->ZoomOut();
}

void CShowRouteDlg::OnKeyUp(Key key) {
  // Acting on the release leaves no key-up of Enter for the window that comes next.
  if (key == Key::kEnter) PostClose();
}

void CShowRouteDlg::OnStylusUp(Point point) {
  // A single tap does nothing. Without a route the tap is not even counted.
  if (request_.route && double_tap_.IsSecond()) request_.canvas->CenterOnScreenPoint(point);
}

}  // namespace wendomarix
