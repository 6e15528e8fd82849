/*
 * Loads the files of one map into a query map, a road graph and a drawing canvas, and moves the
 * view between the canvas and the settings. Open builds the engines completely or returns the
 * files to blame, so a caller gets no half-loaded map. POIs and the remembered view come
 * afterwards, on engines that are already open. The reload methods then refresh single parts in
 * place when the interface package or the avoided roads change.
 */
#include "app/session/map_engines.h"

#include <algorithm>

#include "foundation/drawing/work_area.h"
#include "foundation/interface/texts.h"
#include "foundation/settings/folders.h"
#include "foundation/settings/maps.h"
#include "foundation/util/files.h"
#include "guidance/avoided_roads.h"
#include "mapdb/map_host.h"
#include "records/name_files.h"

namespace wendomarix {
namespace {

Size WorkAreaSize() { return {GetWorkAreaWidth(), GetWorkAreaHeight()}; }

/// Large enough for the view to turn and scroll within one picture.
Size CanvasSize() {
  // One and a half times the longer side, multiplied before it is halved so that the integer
  // division loses less: a work area of 800 by 480 gives a square of 1200.
  const int side = 3 * std::max(GetWorkAreaWidth(), GetWorkAreaHeight()) / 2;
  return {side, side};
}

void LoadAuxiliaryFiles(MapList& map) {
  if (const std::optional<Path> outline = FindPntFile()) map.LoadMapOutline(*outline);
  if (const std::optional<Path> cut = FindCutFile()) map.LoadCutFile(*cut);
}

void SetPoiLanguage(CPoiDatabase& pois) { pois.SetLanguage(GetStdMsgParms(u"WENDOMARIX_INTERFACE_LAGUAGE")); }

}  // namespace

OpenedMap MapEngines::Open() {
  const Path map = GetMapFilePath();
  const Path tab = GetTabFilePath();
  const Path graph = GetGraphFilePath();
  // A missing file is told apart here, by its own name. After this check a failed load points to
  // damage, and where two files are read together both are returned, as either may be the cause.
  for (const Path& file : {map, tab, graph}) {
    if (!FileExists(file)) return {nullptr, {file}};
  }
  auto engines = std::make_unique<MapEngines>();
  if (!engines->query_map.Open(map, tab)) return {nullptr, {map, tab}};
  // The loader tells why a graph fails. The searches' own boxes stay off, since the window words their failures.
  engines->graph.SetShowMessages(true);
  const bool graph_loaded = engines->graph.LoadGraph(graph);
  engines->graph.SetShowMessages(false);
  if (!graph_loaded) return {nullptr, {graph}};
  if (!engines->canvas.LoadMap(map, tab, CanvasSize(), WorkAreaSize())) return {nullptr, {map, tab}};
  LoadAuxiliaryFiles(engines->query_map);
  LoadAuxiliaryFiles(engines->canvas);
  engines->LoadFavoriteLayers();
  // The option comes from the canvas, so this has to follow its LoadMap.
  engines->graph.SetMapOption(engines->canvas.GetGraphOption());
  return {std::move(engines), {}};
}

void MapEngines::AttachPois() {
  pois = std::make_unique<CPoiDatabase>();
  if (pois->Attach(GetPoiFilePath())) {
    SetPoiLanguage(*pois);
  } else {
    // A failed attach leaves pois null, and the canvas is told so below. Other code can therefore
    // test the pointer to learn whether there are POIs.
    pois.reset();
  }
  canvas.AttachPoiDatabase(pois.get());
}

void MapEngines::RestoreView() {
  const CIniSettings settings;
  const SavedMapPosition saved = settings.GetMapPosition();
  const GeoPoint centre{saved.longitude, saved.latitude};
  const Projection& projection = canvas.GetProjection();

  canvas.SetScale(settings.GetMapScale());
  ViewSettings& view = canvas.View();
  view.angle_deg = 0;
  view.vehicle_mode = settings.GetVehicleType();
  view.units = settings.GetDistanceUnits();
  view.day_colors = settings.GetDaySkin();
  view.font = settings.GetMapFontSettings();
  view.auto_zoom = settings.GetAutoZoom();
  view.heading_up = settings.GetHeadingUp();
  // A saved centre outside the map's limits, for instance from another map, gives way to the
  // projection's fallback point. Vehicle and centre start out equal.
  view.vehicle = view.centre = projection.Limits().Contains(centre) ? centre : projection.FallbackPoint();
}

void MapEngines::SaveView(CIniSettings& settings) {
  ViewSettings& view = canvas.View();
  // The vehicle's place is what gets saved, not the spot the user has scrolled to, because
  // RestoreView puts the vehicle at the saved centre.
  view.centre = view.vehicle;
  settings.SetAutoZoom(view.auto_zoom);
  settings.SetHeadingUp(view.heading_up);
  settings.SetVehicleType(view.vehicle_mode);
  settings.SetDistanceUnits(view.units);
  settings.SetDaySkin(view.day_colors);
  settings.SetMapPosition({view.centre.longitude, view.centre.latitude});
  settings.SetMapScale(static_cast<int>(canvas.GetZoom()));
  settings.SetMapFontSettings(view.font);
}

void MapEngines::ReloadSkin() {
  canvas.LoadSymbolBitmaps();
  canvas.ResizeMapCanvas(CanvasSize());
  canvas.RoadView().CreateDrawingTools();
  canvas.RoadView().Resize(WorkAreaSize());
  if (pois) {
    FreeDefaultPoiIcon();
    SetPoiLanguage(*pois);
  }
  canvas.AttachPoiDatabase(pois.get());
}

void MapEngines::ReloadRoadBlocks() {
  // Clearing first frees roads that are no longer on the list, and also drops the blocks that
  // AvoidManeuver has set.
  graph.ClearBlockedLines();
  for (const int element : LoadAvoidedRoads(query_map).GetAvoidedElements()) graph.BlockLine(element - 1);
}

void MapEngines::LoadFavoriteLayers() { canvas.LoadFavoriteLayers(GetFavoritesFolder(), kFavoritesIniName); }

}  // namespace wendomarix
