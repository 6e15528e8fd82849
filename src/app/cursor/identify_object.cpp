/*
 * Turns a tap on the view into a navigation request for the object that was hit. The hit test
 * tells POIs and favourites apart from the rest, which is treated as road, and the matching
 * function describes the object in an address record. The record's own position, not the tap, is
 * then projected back to the screen as the anchor. A step that finds nothing ends the whole lookup
 * without a result.
 */
#include "app/cursor/identify_object.h"

#include "app/cursor/describe_road.h"
#include "display/map_canvas.h"
#include "mapdb/poi/poi_database.h"
#include "platform/os/file_system.h"
#include "records/record_files.h"
#include "route/graph/road_graph.h"

namespace wendomarix {
namespace {

// Of each record below, only the texts and `point.point` are filled.

std::optional<AddressRecord> DescribeRoad(const NavigationRequest& request, GeoPoint position) {
  const MapList& map = *request.query_map;
  // Accepts links of all kinds, so the line found may be missing from the route graph;
  // `DescribeUnnamedRoad` handles that case.
  const std::optional<GraphLineAtPoint> found = map.FindGraphLineAtPoint(position, LinkFilter::kAll);
  if (!found) return std::nullopt;
  const PointAddress address = GetAddressOnLine(map, found->line, found->side, found->percent);
  // The destination is the foot point on the line, so it lies on the road even when the tap was
  // beside it.
  AddressRecord road{.kind = u"View_Link",
                     .house_number = address.house,
                     .street = JoinStreetNames(address.streets),
                     .city = address.city,
                     .zip = address.zip,
                     .point = {.point = found->foot}};
  // A road has either streets or a descriptive name here, never both. The search for words starts
  // from the tapped position, not from the foot.
  if (road.street.empty()) road.name = DescribeUnnamedRoad(*request.graph, map, found->line, position);
  return road;
}

std::optional<AddressRecord> DescribePoi(const NavigationRequest& request, const MapHit& hit) {
  const CPoiDatabase* pois = request.canvas->GetPoiDatabase();
  // The canvas may have no POI database, in which case there is nothing to describe.
  const std::optional<PoiInfo> poi = pois ? pois->GetPoiInfo(hit.id, hit.number, *request.query_map) : std::nullopt;
  if (!poi) return std::nullopt;
  // "Food" and "food" are shown once, "Food" and "Pizza" as "Food/Pizza". The result goes in
  // brackets after the name, and the brackets are left out when it is empty.
  const Text category =
      EqualsNoCase(poi->category, poi->kind) ? poi->category : JoinNonEmpty({poi->category, poi->kind}, u"/");
  return AddressRecord{.kind = u"View_Poi",
                       .name = JoinNonEmpty({poi->names, category.empty() ? category : u"(" + category + u")"}, u" "),
                       .note = JoinNonEmpty({poi->detail, poi->address}, u", "),
                       .house_number = poi->address_prefix,
                       .street = poi->street,
                       .city = poi->city,
                       .point = {.point = poi->position}};
}

// Reads the file afresh at each call, so the hit's number is checked against the records that are
// there now.
std::optional<AddressRecord> DescribeFavorite(const MapHit& hit) {
  const std::optional<FileInfo> file = GetFileInfo(hit.favorites_file);
  if (!file) return std::nullopt;
  const std::vector<AddressRecord> records = LoadAddressRecords(hit.favorites_file).records;
  if (hit.number < 0 || hit.number >= std::ssize(records)) return std::nullopt;
  AddressRecord favorite = records[hit.number];
  // Replaces the stored kind. `CMapCursorPopup` compares with this value to refuse adding the
  // favourite a second time.
  favorite.kind = kTappedFavoriteKind;
  // Adds the file's name without its extension: "Home" from "places.dat" becomes "Home [places]".
  favorite.name = JoinNonEmpty({favorite.name, u"[" + ToText(ToPath(file->name).stem()) + u"]"}, u" ");
  return favorite;
}

// Each view has its own projection. The flat one can also return a point outside the view, so
// `in_view` must be tested before the point is used.
std::optional<Point> FindOnScreen(DisplayMode mode, const CMapCanvas& canvas, GeoPoint position) {
  if (mode == DisplayMode::kRoad) return canvas.RoadView().GeoToScreen(position);
  if (mode == DisplayMode::kTilted) return canvas.GeoToScreen3D(position);
  const std::optional<ScreenPosition> flat = canvas.GeoToScreen(position);
  return flat && flat->in_view ? std::optional(flat->point) : std::nullopt;
}

}  // namespace

// The source must have a canvas, and for a road also its map and graph, as these are dereferenced
// without a check.
std::optional<MapObjectAtTap> IdentifyMapObject(DisplayMode mode, const NavigationRequest& source, Point tap) {
  const CMapCanvas& canvas = *source.canvas;
  const std::optional<MapHit> hit = mode == DisplayMode::kRoad
                                        ? canvas.RoadView().HitTest(tap, HitTargets::kIconsAndMap)
                                        : canvas.HitTest(tap, HitTargets::kIconsAndMap);
  if (!hit) return std::nullopt;
  // The hit's position is passed on for roads only; POIs and favourites are looked up by the
  // numbers in the hit.
  const std::optional<AddressRecord> object = hit->kind == MapHit::Kind::kPoi ? DescribePoi(source, *hit)
                                              : hit->kind == MapHit::Kind::kFavorite
                                                  ? DescribeFavorite(*hit)
                                                  : DescribeRoad(source, hit->position);
  const std::optional<Point> anchor = object ? FindOnScreen(mode, canvas, object->point.point) : std::nullopt;
  if (!anchor) return std::nullopt;

  // Works on a copy, so the source keeps its own destination.
  MapObjectAtTap found{source, *anchor};
  found.request.destination = *object;
  found.request.SetDestination(object->point.point);
  return found;
}

}  // namespace wendomarix
