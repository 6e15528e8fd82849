/*
 * Writes the active route to a binary file of the current map and restores it from there. Encode
 * and Restore must go through the same fields in the same order, since the records carry no tags.
 * Restoring reads and checks everything about the route before it touches the session, so a
 * damaged file, or one that no longer fits the map, changes nothing. A trip that cannot be read is
 * dropped without giving up the route.
 */
#include "app/session/saved_route.h"

#include <algorithm>

#include "display/map_canvas.h"
#include "foundation/settings/folders.h"
#include "foundation/settings/maps.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"
#include "records/name_files.h"
#include "records/record_files.h"
#include "records/record_format.h"
#include "route/graph/road_graph.h"

namespace wendomarix {
namespace {

/// The head; then the items; the origin and the calculated origin; the destination and the calculated destination; and
/// during a trip, the waypoint's index and the trip's name.
namespace path_format {
// The head is packed: two doubles fill bytes 0 to 15, and five 32-bit integers fill 16 to 35,
// which makes 36. Moving a field makes files already written unreadable.
constexpr int kLongitude = 0;
constexpr int kLatitude = 8;
constexpr int kLength = 16;
constexpr int kTime = 20;
constexpr int kItemCount = 24;
constexpr int kStartPercent = 28;
constexpr int kEndPercent = 32;
constexpr int kHeadSize = 36;

constexpr int kItemLine = 0;
constexpr int kItemDirection = 4;
constexpr int kItemSize = 8;
}  // namespace path_format

/// Empty when there is no current map.
Path SavedRoutePath() { return BuildMapPath("Path.DAT"); }

// The session must have a route; SavePath checks that before it calls.
Bytes Encode(const RouteSession& session) {
  using namespace path_format;
  const NavigationRequest& request = session.request;
  const PathSummary& summary = request.route->summary;
  ByteWriter out(kHeadSize);
  out.At(kLongitude).F64(session.Vehicle().longitude).At(kLatitude).F64(session.Vehicle().latitude);
  out.At(kLength).I32(summary.total_length).At(kTime).I32(summary.total_time).At(kItemCount).I32(summary.item_count);
  out.At(kStartPercent).I32(summary.start_percent).At(kEndPercent).I32(summary.end_percent).AtEnd();
  // Items keep their order, destination first. Their maneuver indices are not stored.
  for (const PathItem& item : request.route->items) out.I32(item.line).I32(static_cast<int>(item.direction));
  WriteLocatedPoint(out, request.origin);
  WriteLocatedPoint(out, request.calculated_origin);
  WriteAddressRecord(out, request.destination);
  WriteAddressRecord(out, request.calculated_destination);
  // Written last and only during a trip. Without it the file ends here, and ReadTrip finds no
  // index and returns an empty list.
  if (session.trip.GetCount() > 0) WriteTerminatedText(out.I32(session.trip.GetCurrentIndex()), session.trip.GetName());
  return out.Take();
}

std::optional<Route> ReadRoute(RecordReader& reader, ByteView head) {
  using namespace path_format;
  Route route{.summary = {head.I32(kLength), head.I32(kTime), head.I32(kItemCount), head.I32(kStartPercent),
                          head.I32(kEndPercent)}};
  const auto is_percent = [](int value) { return value >= 0 && value <= kWholeLinePercent; };
  // A route has at least one item, and its end positions are shares of a line, so other values
  // mean a damaged head.
  if (route.summary.item_count < 1 || !is_percent(route.summary.start_percent) ||
      !is_percent(route.summary.end_percent))
    return std::nullopt;
  // The count comes from the file, so the items are added one by one: a count that is too large
  // ends at the first missing item instead of reserving memory for it.
  for (int i = 0; i < route.summary.item_count; ++i) {
    const std::optional<ByteView> item = reader.ReadBytes(kItemSize);
    if (!item) return std::nullopt;
    // The cast accepts any number as a direction; FitsMap sorts out the wrong ones.
    route.items.push_back({item->I32(kItemLine), static_cast<Direction>(item->I32(kItemDirection))});
  }
  return route;
}

/// Whether each line is there, may be driven that way, and leads to the next.
bool FitsMap(const Route& route, const MapList& map, const RoadNetwork& graph) {
  for (std::size_t i = 0; i < route.items.size(); ++i) {
    const PathItem& item = route.items[i];
    // Line and direction are checked before ExitPeak is asked about them.
    if (!graph.HasLine(item.line) || !map.IsLinkPresent(item.line)) return false;
    if (item.direction != Direction::kForward && item.direction != Direction::kBackward) return false;
    const int peak = graph.ExitPeak(item.line, item.direction);
    if (peak < 0) return false;
    // Item 0 is the destination's line and has no successor. Any other item i must have item i - 1
    // among the lines that depart from the peak where it ends.
    bool leads_on = i == 0;
    for (const Departure departure : graph.GetPeakLines(peak))
      leads_on = leads_on || departure.line == route.items[i - 1].line;
    if (!leads_on) return false;
  }
  return true;
}

CTripList ReadTrip(RecordReader& reader) {
  const std::optional<ByteView> index = reader.ReadBytes(sizeof(std::int32_t));
  const std::optional<Text> name = reader.ReadTerminatedText();
  // The name becomes part of a file path below, so it is checked before that.
  if (!index || !name || !IsPlainName(*name)) return {};
  CTripList trip(*name, LoadAddressRecords(RecordFilePath(GetMprFolder(), *name)).records);
  trip.SetCurrentIndex(index->I32(0));
  // The index is read back to see whether the list has accepted it. The trip's own file may have
  // become shorter since, and then the trip is dropped.
  return trip.GetCurrentIndex() == index->I32(0) ? trip : CTripList();
}

void Restore(RouteSession& session, ByteView file) {
  RecordReader reader(file);
  const ByteView head = reader.ReadBytes(path_format::kHeadSize).value_or(ByteView());
  std::optional<Route> route = ReadRoute(reader, head);
  const std::optional<LocatedPoint> origin = reader.ReadLocatedPoint();
  const std::optional<LocatedPoint> calculated_origin = reader.ReadLocatedPoint();
  const std::optional<AddressRecord> destination = reader.ReadAddressRecord();
  const std::optional<AddressRecord> calculated_destination = reader.ReadAddressRecord();
  NavigationRequest& request = session.request;
  // Nothing in the session has changed up to here, so returning keeps it as it was.
  if (!route || !origin || !calculated_origin || !destination || !calculated_destination) return;
  // A place that the program never stores means damage: a destination off the Earth would be shown and centred on.
  if (!HoldsPossiblePlace(*origin) || !HoldsPossiblePlace(*calculated_origin) ||
      !IsStoredRecordPoint(destination->point) || !IsStoredRecordPoint(calculated_destination->point) ||
      !FitsMap(*route, *request.canvas, *request.graph)) {
    return;
  }

  // The reader now stands behind the calculated destination, where the trip begins.
  session.trip = ReadTrip(reader);
  request.route = std::make_shared<Route>(std::move(*route));
  request.origin = *origin;
  request.calculated_origin = *calculated_origin;
  request.destination = *destination;
  request.calculated_destination = *calculated_destination;
  // Used instead of StartNavigation, which would also reset the progress and the wait before a
  // recalculation.
  session.RebuildManeuvers();
  request.HighlightRoute();

  ViewSettings& view = request.canvas->View();
  const GeoPoint centre{head.F64(path_format::kLongitude), head.F64(path_format::kLatitude)};
  // A saved position that the canvas does not place inside the map is ignored, and the vehicle
  // goes to the present centre.
  if (request.canvas->DegToDot(centre).inside) view.centre = centre;
  view.vehicle = view.centre;
}

}  // namespace

void SavePath(const RouteSession& session) {
  const Path path = SavedRoutePath();
  // The file is removed both without a route and after a failed write, so an outdated route cannot
  // come back at the next start.
  if (!path.empty() && !(session.request.route && ReplaceFile(path, Encode(session)))) RemoveFile(path);
}

void LoadPath(RouteSession& session) {
  const Path path = SavedRoutePath();
  const std::optional<Bytes> file = ReadWholeFile(path);
  // Removed before its content is used, so the same file is not tried again, whatever comes of
  // restoring it.
  RemoveFile(path);
  if (file) Restore(session, *file);
}

}  // namespace wendomarix
