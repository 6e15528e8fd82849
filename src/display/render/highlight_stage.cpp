/*
 * Draws the highlight sets one after another, each in all its passes before the next set begins.
 * Within a pass, the members go to the object painter or the link painter, depending on whether
 * their page has link geometry. The first and last members of a set with route ends take a
 * separate way, which cuts the link's line to the part the route uses.
 */
#include "display/render/highlight_stage.h"

#include <utility>
#include <vector>

#include "display/render/link_painter.h"
#include "display/render/object_painter.h"
#include "display/render/style_tools.h"
#include "foundation/raster/raster_canvas.h"
#include "mapdb/links/link_geometry.h"
#include "mapdb/marked_collections.h"

namespace wendomarix {
namespace {

constexpr int kWholePercent = 100;

/// A stretch of a link, in percents left to its end.
struct LinkPiece {
  int from_percent = kWholePercent;
  int to_percent = 0;
};

/// The route is stored from its end, so it starts on the last member.
LinkPiece PieceOnRoute(const MarkedCollections& route, int member) {
  // The percents count down towards the link's end. A route that starts forward with 80 left
  // covers 80 to 0, and one that starts backward there covers 100 to 80.
  const RouteEnds& ends = route.GetRouteEnds();
  const bool starts_here = member == route.GetCount() - 1;
  const bool ends_here = member == 0;
  LinkPiece piece;
  // On a single link with opposed directions the two ends do not bound one stretch, so the whole
  // link is kept.
  if (starts_here && ends_here && ends.start_direction != ends.end_direction) return piece;
  if (starts_here && ends.start_direction == Direction::kForward) piece.from_percent = ends.start_percent;
  if (starts_here && ends.start_direction == Direction::kBackward) piece.to_percent = ends.start_percent;
  if (ends_here && ends.end_direction == Direction::kForward) piece.to_percent = ends.end_percent;
  if (ends_here && ends.end_direction == Direction::kBackward) piece.from_percent = ends.end_percent;
  return piece;
}

DotPoint MovedBack(DotPoint point, DotPoint towards, double distance) {
  // The two points must differ, or this divides by zero.
  const double share = distance / Distance(point, towards);
  return {static_cast<int>(point.x + (towards.x - point.x) * share + 0.5),
          static_cast<int>(point.y + (towards.y - point.y) * share + 0.5)};
}

/// `line` has at least two points and repeats none. So has the result, but for its ends, which may repeat one.
std::vector<DotPoint> CutLine(std::span<const DotPoint> line, LinkPiece piece) {
  double length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  // The percents become distances from the line's start. With points at 0, 100 and 200, a piece
  // from 80 to 30 runs from 40 to 140, and the result is the points at 40, 100 and 140.
  const double from = (kWholePercent - piece.from_percent) * length / kWholePercent;
  const double to = (kWholePercent - piece.to_percent) * length / kWholePercent;

  std::vector<DotPoint> cut;
  double walked = 0;
  for (std::size_t i = 1;; ++i) {
    walked += Distance(line[i - 1], line[i]);
    if (cut.empty() && from <= walked) cut.push_back(MovedBack(line[i], line[i - 1], walked - from));
    // The last segment ends the walk in any case, since rounding may leave `walked` just short of
    // `to`.
    if (to <= walked || i + 1 == line.size()) {
      if (cut.empty()) cut.push_back(line[i]);
      cut.push_back(MovedBack(line[i], line[i - 1], walked - to));
      return cut;
    }
    if (!cut.empty()) cut.push_back(line[i]);
  }
}

void DrawPartialLink(DrawCall& call, const MarkedCollections& route, int member) {
  const std::vector<DotPoint> line = GetLineForLink(route.Members()[member]);
  if (line.size() < 2) return;
  std::vector<Point> points;
  for (const DotPoint dots : CutLine(line, PieceOnRoute(route, member))) {
    points.push_back(call.view.transform.ToRaster(dots));
  }
  // A route of no length still gets a dot.
  if (route.GetCount() == 1 && points.size() == 2 && points[0] == points[1]) ++points[0].y;
  call.raster.DrawPolyline(points);
}

void DrawPass(DrawCall& call, const MarkedCollections& set, int pass) {
  const DrawStyle style = set.GetStyle();
  LinkPainter links(call);
  // Null matches no page, so the first member drawn always selects its tools.
  const PageDesc* tools_page = nullptr;
  // By number, since a message box about a damaged link lets the set change.
  for (int i = 0; i < set.GetCount(); ++i) {
    // The member is copied, so it stays valid if the set changes during the drawing below.
    const MapObject member = set.Members()[i];
    const PageDesc& page = *member.page;
    // A disabled pass still goes on for pages whose objects are drawn as pictures.
    if (!style.passes[pass].enabled && !DrawsPictures(style, page)) continue;
    // Tools are selected again only when the page changes. Skipped members do not get here, so
    // `tools_page` names the page whose tools are current.
    if (std::exchange(tools_page, &page) != &page) SelectStyleTools(call, style, page, pass);

    if (!page.HasLinkGeometry()) {
      // First and last index are the same, so just this object is drawn.
      ObjectPainter(call, page, style, pass).DrawObjects({member.index, member.index});
    } else if (set.HasRouteEnds() && (i == 0 || i == set.GetCount() - 1)) {
      DrawPartialLink(call, set, i);
    } else {
      links.DrawLink(member);
    }
  }
}

}  // namespace

void DrawMarkedCollections(DrawCall& call, std::span<MarkedCollections> sets) {
  for (MarkedCollections& set : sets) {
    // `BeginDraw` comes first, and the first member is looked at only when it agrees.
    if (!set.BeginDraw() || set.Members().front().page->object_count == 0) continue;
    call.changed = true;
    // A whole pass over the members ends before the next begins, so later passes lie over the
    // earlier ones of every member.
    for (int pass = 0; pass < map_format::draw_style::kPassCount; ++pass) DrawPass(call, set, pass);
  }
}

}  // namespace wendomarix
