#pragma once

#include <memory>
#include <vector>

#include "display/map_canvas.h"
#include "mapdb/poi/poi_database.h"
#include "route/graph/road_graph.h"

namespace wendomarix {

struct OpenedMap;

/// All that is loaded of one map. Loading goes in three stages, in the order below.
class MapEngines {
 public:
  /// Opens the current map. A file that is damaged has been reported.
  static OpenedMap Open();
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

struct OpenedMap {
  std::unique_ptr<MapEngines> engines;
  std::vector<Path> failed_files;  ///< Without engines: the file that is missing or damaged, or the two that may be.
};

}  // namespace wendomarix
