#pragma once

#include <memory>

#include "foundation/settings/ini_settings.h"
#include "platform/gfx/geometry.h"
#include "records/address_record.h"
#include "route/maneuvers/maneuver_list.h"
#include "route/route.h"

namespace wendomarix {

class CERkAutoDriver;
class CMapCanvas;
class CRoadGraph;
class MapList;
class Window;

/// What a dialog changes when it borrows the canvas. The centre and the zoom are not part of it.
struct MapViewState {
  Rect rect;
  Point compass;
  VehicleType vehicle_mode = VehicleType::kPedestrian;
  double angle_deg = 0;
};

struct LocateOptions {
  bool centre_view = false;     ///< The map's centre moves to a point that is located.
  bool keep_direction = false;  ///< The direction tells the side of the road, not the ways that it may be driven.
};

struct LineOptions {
  bool centre_view = false;
  bool require_direction = false;  ///< The line must allow the given direction.
  bool no_search = false;          ///< A line that is not in the graph is not replaced by the nearest one.
};

/// One routing task. The main window owns one; each dialog works on a copy and hands that back. The engines are
/// borrowed, and without them the operations do nothing.
struct NavigationRequest {
  CMapCanvas* canvas = nullptr;
  MapList* query_map = nullptr;
  CERkAutoDriver* auto_driver = nullptr;  ///< May be null.
  CRoadGraph* graph = nullptr;

  RouteCost cost = RouteCost::kQuickest;
  LocatedPoint origin;
  AddressRecord destination;

  /// A calculation has run with both ends located, although it may have found nothing.
  bool route_ready = false;
  std::shared_ptr<Route> route;
  LocatedPoint calculated_origin;
  AddressRecord calculated_destination;

  MapViewState current_view;
  MapViewState previous_view;

  /// Also forgets the route, the origin and the destination.
  void BindEngines(CMapCanvas& new_canvas, MapList& new_query_map, CERkAutoDriver* driver, CRoadGraph& new_graph,
                   RouteCost new_cost);

  /// Snaps a position to the nearest routable road.
  LocatedPoint LocatePoint(GeoPoint point, const LocateOptions& options = {}) const;
  /// For a position that is known to lie on that line.
  LocatedPoint LocatePointOnLine(GeoPoint point, RoutePosition position, const LineOptions& options) const;
  void SetStart(GeoPoint point, const LocateOptions& options = {}) { origin = LocatePoint(point, options); }
  /// A destination without a road says so in its status.
  void SetDestination(GeoPoint point, const LocateOptions& options = {});

  /// Replaces the route and its highlight, and empties the caller's maneuvers. Every failure is told in a message box.
  /// Where an end is not located, nothing changes.
  void CalculatePath(ManeuverList& maneuvers);
  /// Makes the canvas show the route, or none.
  void HighlightRoute() const;

  /// A stack of depth two.
  void SaveMapView();
  void RestoreMapView();
  /// Puts a dialog's view on the canvas. The saved views stay as they are.
  void SetMapView(const Rect& rect, VehicleType vehicle_mode, double angle_deg) const;

  /// For a dialog's timer: follows the vehicle with the origin, if the saved view is a car's, and draws the map. True
  /// when the dialog must repaint it.
  bool UpdateFromGps();

  /// At the map's limit these flash a notice in that rectangle of the window.
  void HalveMapScale(Window& window, const Rect& notice_rect) const;
  void DoubleMapScale(Window& window, const Rect& notice_rect) const;
};

}  // namespace wendomarix
