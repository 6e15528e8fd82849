#pragma once

#include <memory>

#include "display/map_canvas.h"
#include "mapdb/poi/poi_database.h"
#include "route/graph/road_graph.h"

namespace wendomarix {

/// All that is loaded of one map. Loading goes in three stages, in the order below.
class MapEngines {
 public:
  /// Opens the current map. Null when a file is missing, or has been reported as damaged.
  static std::unique_ptr<MapEngines> Open();
  /// A map without usable POIs runs without.
  void AttachPois();
  /// Sets the view as the settings remember it, and puts the vehicle at its centre.
  void RestoreView();

  void SaveView(CIniSettings& settings);
  /// After the interface package has changed.
  void ReloadSkin();
  /// Blocks exactly the roads that the user has chosen to avoid.
  void ReloadRoadBlocks();
  void LoadFavoriteLayers();

  MapList query_map;
  CRoadGraph graph;
  std::unique_ptr<CPoiDatabase> pois;
  CMapCanvas canvas;
};

}  // namespace wendomarix
