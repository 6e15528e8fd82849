#pragma once

#include <memory>
#include <optional>

#include "guidance/gps/gps_sensor.h"
#include "guidance/matcher/algor.h"
#include "mapdb/projection.h"

namespace wendomarix {

class CMapCanvas;
class CRoadGraph;
class MapList;

/// Whose timer takes a step.
enum class StepKind {
  kWindow,  ///< The map turns and zooms with the vehicle, and its item on the route is found.
  kDialog,  ///< Only the position follows, and the map is drawn.
};

/// What one step has found.
struct DriveReport {
  std::optional<int> step_index;  ///< The vehicle's item of the route.
  AlgorResult match;
  std::optional<GeoPoint> position;  ///< The matched point, else the fix; nothing without a fix.
  GeoPoint fix;                      ///< As received; without a receiver, where the vehicle is shown.
  double altitude_m = 0;
  double speed_mps = 0;
  double east_mps = 0;
  double north_mps = 0;
  bool picture_changed = false;
};

/// Ties the receiver to the map: each step takes a fix, matches it to a road and moves the vehicle on the canvas.
class CERkAutoDriver {
 public:
  enum class Receiver {
    kFromSettings,  ///< Its port is opened at once.
    kNone,          ///< The caller brings the fixes to `FollowFix`, and needs no installation.
  };

  /// The engines must outlive the driver, or be replaced by `Rebind`.
  CERkAutoDriver(CMapCanvas& canvas, const MapList& query_map, const CRoadGraph& graph,
                 Receiver receiver = Receiver::kFromSettings);

  /// For another map. A track stops; the port stays open.
  void Rebind(CMapCanvas& canvas, const MapList& query_map, const CRoadGraph& graph);

  DriveReport DriveStep(const std::shared_ptr<Route>& route, StepKind kind);
  /// The part of a step that follows the receiver's answer.
  DriveReport FollowFix(const GpsSnapshot& snapshot, const std::shared_ptr<Route>& route, StepKind kind);

  GPSSensor& Link() { return link_; }

 private:
  DriveReport UnmatchedReport() const;
  std::vector<AlgorSegment> CollectSegments(GeoPoint centre) const;
  std::optional<int> FindRouteStep(const std::shared_ptr<Route>& route);

  CMapCanvas* canvas_ = nullptr;
  const MapList* query_map_ = nullptr;
  const CRoadGraph* graph_ = nullptr;
  CAlgor matcher_;
  AlgorResult match_;
  std::weak_ptr<Route> route_under_way_;  ///< The route on which the vehicle has got beyond the first line.
  GPSSensor link_;
};

}  // namespace wendomarix
