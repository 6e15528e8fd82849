/*
 * Turns a position fix into a place on the road network. A step takes the link's snapshot, scales
 * its velocity to map dots, gathers the road segments nearby, lets the matcher choose among them
 * and passes the resulting position to the canvas. `match_` outlives the step: its point is where
 * the next search starts while the matcher has a history, and it is reported again when a step
 * brings no match. The canvas, the links and the graph must belong to one map, so they are
 * replaced together.
 */
#include "guidance/auto_driver.h"

#include <algorithm>
#include <cmath>

#include "display/map_canvas.h"
#include "foundation/util/device.h"
#include "guidance/gps/gps_time.h"
#include "route/graph/road_graph.h"

namespace wendomarix {
namespace {

constexpr double kRadiansPerDegree = 0.01745329251994;
constexpr int kSearchRadiusM = 100;
constexpr int kMostSegments = 1000;

}  // namespace

CERkAutoDriver::CERkAutoDriver(CMapCanvas& canvas, const MapList& query_map, const CRoadGraph& graph,
                               Receiver receiver) {
  Rebind(canvas, query_map, graph);
  if (receiver == Receiver::kNone) return;
  const CIniSettings settings;
  link_.SetReadBlindly(IsFujitsuDevice());
  link_.OpenGPS({settings.GetGpsPort(), settings.GetGpsBaudRate(), settings.GetGpsProtocol()}, ProtocolCheck::kSkip);
}

void CERkAutoDriver::Rebind(CMapCanvas& canvas, const MapList& query_map, const CRoadGraph& graph) {
  link_.StopRecording();
  link_.StopPlayback();
  canvas_ = &canvas;
  query_map_ = &query_map;
  graph_ = &graph;
  // The matcher's history and the last match belong to the old map, so both start afresh. The
  // fallback point gives `match_` a place on the new map before anything has been matched.
  matcher_.Reset();
  match_ = {.point = canvas.DegToDot(canvas.GetProjection().FallbackPoint()).point};
}

DriveReport CERkAutoDriver::UnmatchedReport() const {
  return {.match = {.point = match_.point}, .fix = canvas_->View().vehicle};
}

DriveReport CERkAutoDriver::DriveStep(const std::shared_ptr<Route>& route, StepKind kind) {
  // A playing track is a source of fixes too, even with no port open.
  const bool has_source = link_.GetStatus() != GpsStatus::kNoPort || link_.GetRecorderMode() == RecorderMode::kPlaying;
  DriveReport report = has_source ? FollowFix(link_.GetSnapshot(), route, kind) : UnmatchedReport();
  if (kind == StepKind::kDialog) report.picture_changed = canvas_->DrawMap();
  return report;
}

DriveReport CERkAutoDriver::FollowFix(const GpsSnapshot& snapshot, const std::shared_ptr<Route>& route, StepKind kind) {
  DriveReport report = UnmatchedReport();
  report.fix = snapshot.position;
  report.altitude_m = snapshot.altitude_m;
  // Without a fix the report has the position and altitude as received, but its speeds stay 0,
  // `position` stays empty and the vehicle on the canvas is not touched.
  if (snapshot.fix_mode == 0) return report;
  report.speed_mps = snapshot.speed_mps;
  report.east_mps = snapshot.east_mps;
  report.north_mps = snapshot.north_mps;

  // Away from the map's reference latitude, a metre to the east is not one dot.
  const Projection& projection = canvas_->GetProjection();
  // With a reference latitude of 50 degrees and a vehicle at 60, this is 0.643 / 0.5 = 1.286, so
  // 10 m/s to the east become 12.86 dots a second. The northward speed needs no such factor.
  const double stretch = projection.CosReferenceLatitude() / std::cos(snapshot.position.latitude * kRadiansPerDegree);
  const Velocity velocity{snapshot.east_mps * stretch, snapshot.north_mps};
  if (link_.HasFixOrPlayback()) canvas_->UpdateVehicleMotion(kind == StepKind::kWindow, velocity.x, velocity.y);

  const auto matched_position = [&] { return projection.DotToDeg(match_.point).point; };
  // Once there is a history, the search goes round the last matched point and not round the raw
  // fix, which may lie off the road.
  const std::vector<AlgorSegment> pool =
      CollectSegments(matcher_.GetHistoryCount() > 0 ? matched_position() : snapshot.position);
  if (pool.empty()) {
    // No road within the radius ends the history, so that the next step searches round the raw fix
    // again.
    matcher_.Reset();
  } else {
    const AlgorFix fix{projection.DegToDot(snapshot.position).point, velocity, GetTimeKey(snapshot), route.get(),
                       graph_};
    report.match = match_ = matcher_.MatchFix(fix, pool);
    if (kind == StepKind::kWindow && route && match_.edge != kNoLine) report.step_index = FindRouteStep(route);
  }

  report.position = match_.edge == kNoLine ? snapshot.position : matched_position();
  // A position outside the map's limits is still reported, but the canvas keeps the one it had.
  if (projection.Limits().Contains(*report.position)) canvas_->SetCurrentPosition(*report.position);
  return report;
}

std::vector<AlgorSegment> CERkAutoDriver::CollectSegments(GeoPoint centre) const {
  std::vector<AlgorSegment> pool;
  for (const NearLinkRecord& near :
       query_map_->Links().GetNearLinksSorted({centre, kSearchRadiusM, kMostSegments, LinkFilter::kRoutableOnly})) {
    pool.push_back({{near.start, near.end}, near.link, near.segment, GetRouteLineDirection(*graph_, near.link)});
  }
  return pool;
}

std::optional<int> CERkAutoDriver::FindRouteStep(const std::shared_ptr<Route>& route) {
  const auto is_matched = [this](const PathItem& item) {
    return item.line == match_.edge && item.direction == match_.direction;
  };
  // Line and direction must both agree, so driving along a road of the route the opposite way
  // counts as being off the route and gives no index.
  const auto item = std::ranges::find_if(route->items, is_matched);
  if (item == route->items.end()) return std::nullopt;
  // A destination behind the start on a one-way line makes that line both the first item and the last.
  if (!is_matched(route->items.back())) route_under_way_ = route;
  return static_cast<int>(route_under_way_.lock() == route ? item - route->items.begin()
                                                           : std::ssize(route->items) - 1);
}

}  // namespace wendomarix
