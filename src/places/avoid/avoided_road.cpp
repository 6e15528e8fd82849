/*
 * Looks up a stored road on the map and makes it the request's destination. LocateAvoidedRoad
 * checks the ids and then parts the ways: toll roads are found by their links, the others by city
 * and street id, with the names copied into the destination. Both ways work with the canvas's
 * street highlight set and end in MakeDestination, and a failure on the way comes back as a
 * RoadLocation.
 */
#include "places/avoid/avoided_road.h"

#include "display/map_canvas.h"
#include "guidance/navigation_request.h"
#include "mapdb/address/address_lookup.h"
#include "route/avoid/avoid_roads_manager.h"

namespace wendomarix {
namespace {

constexpr int kMiddlePercent = 50;

RoadLocation MakeDestination(GeoPoint point, NavigationRequest& request) {
  request.SetDestination(point, {.centre_view = true});
  // The centre is read from the destination, so SetDestination has to come first.
  request.canvas->View().centre = request.destination.point.point;
  return RoadLocation::kFound;
}

RoadLocation LocateTollRoad(const std::vector<int>& links, NavigationRequest& request) {
  if (links.empty()) return RoadLocation::kNoRoad;
  CMapCanvas& canvas = *request.canvas;
  canvas.MarkLinks(links, canvas.HighlightSet(CMapCanvas::kStreetSet));
  // Takes the point half-way along the middle link by index: link 2 of five, and also of four. The
  // list is not empty here, so the index exists.
  const auto middle = canvas.FindPointByPercentForLink(links[links.size() / 2], kMiddlePercent);
  return middle ? MakeDestination(canvas.DotToDeg(*middle).point, request) : RoadLocation::kNoRoad;
}

RoadLocation LocateCityStreet(int city_id, int street_id, NavigationRequest& request) {
  CMapCanvas& canvas = *request.canvas;
  const Lookup<Text> city = QueryCityName(canvas, city_id);
  if (!city.IsFound()) return RoadLocation::kBadCity;
  request.destination.city = city.value;

  const Lookup<Text> street = QueryStreetName(canvas, street_id);
  if (!street.IsFound()) return RoadLocation::kBadStreet;
  request.destination.street = street.value;

  const Lookup<GeoPoint> point =
      LocateStreet(canvas, {.city = city_id, .street = street_id}, canvas.HighlightSet(CMapCanvas::kStreetSet));
  return point.IsFound() ? MakeDestination(point.value, request) : RoadLocation::kStreetNotOnMap;
}

}  // namespace

RoadLocation LocateAvoidedRoad(const CAvoidRoadsManager& store, int road_id, NavigationRequest& request) {
  // This comes before the checks, so a failed search also changes the destination.
  ClearAddressRecordStrings(request.destination);
  request.destination.kind = u"Avoid roads";

  const std::optional<int> group = store.GetRoadGroup(road_id);
  if (!group || *group < 0) return RoadLocation::kNoRoad;
  const bool is_toll_road = CAvoidRoadsManager::IsTollRoadsGroup(*group);
  const int city_id = store.GetRoadCityId(road_id).value_or(0);
  const int street_id = store.GetRoadStreetId(road_id).value_or(0);
  // A missing id became 0 above and fails like a bad one. A toll road needs no city, and its
  // street id serves as the toll element.
  if (!is_toll_road && city_id < 1) return RoadLocation::kBadCity;
  if (street_id < 1) return RoadLocation::kBadStreet;

  return is_toll_road ? LocateTollRoad(store.GetTollRoadIdsForElement(street_id), request)
                      : LocateCityStreet(city_id, street_id, request);
}

}  // namespace wendomarix
