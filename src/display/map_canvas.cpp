// The canvas's life and what it owns. Its zoom and conversions are in map_canvas_view.cpp, its drawing and painting in
// map_canvas_drawing.cpp.

#include "display/map_canvas.h"

#include <vector>

#include "foundation/drawing/font_table.h"
#include "foundation/fatal_error.h"
#include "mapdb/map_host.h"

namespace wendomarix {
namespace {

// Also compared with the face that comes back, to find out whether the font exists.
constexpr TextView kLabelFace = u"Tahoma";

}  // namespace

CMapCanvas::CMapCanvas() { highlight_sets_[kRouteSet].SetFixedCapacity(); }

bool CMapCanvas::LoadMap(const Path& map_path, const Path& tab_path, Size canvas_size, Size work_area) {
  // Cleared first, so that a map that fails to open leaves a canvas on which DrawMap, Paint and
  // the conversions do nothing.
  loaded_ = false;
  ClearMarkedCollections();
  icon_source_.Favorites().FreeAll();
  renderer_.Icons().FreePoiBuffers();
  if (!MapOpen(map_path, tab_path, Pictures::kAtOnce)) return false;
  renderer_.BuildLayerIndex(*this);
  // InitView reads the scales, zoom limits and projection of the map just opened, so it has to
  // follow MapOpen.
  InitView(canvas_size);
  road_view_.LoadMapView(work_area);
  CheckLabelFont();
  loaded_ = true;
  return true;
}

void CMapCanvas::InitView(Size canvas_size) {
  ResizeMapCanvas(canvas_size);

  std::vector<std::uint32_t> scale_zooms;
  for (const ScaleRecord& scale : Scales()) scale_zooms.push_back(scale.zoom);
  levels_ = ZoomLevels(Header().min_zoom, Header().max_zoom, scale_zooms);
  // The map must have at least one scale, since back() is undefined for an empty vector.
  zoom_ = scale_zooms.back();

  // Only the settings below return to their defaults. ResizeMapCanvas has reset the angle; others,
  // such as heading_up and auto_zoom, carry over from the previous map.
  const ViewSettings defaults;
  view_.centre = GetProjection().FallbackPoint();
  view_.day_colors = defaults.day_colors;
  view_.draw_budget_ms = defaults.draw_budget_ms;
  view_.compass_on = defaults.compass_on;
  view_.vehicle_mode = defaults.vehicle_mode;
  view_.units = defaults.units;
  renderer_.SetCentre(DegToDot(view_.centre).point);
  LoadSymbolBitmaps();
}

void CMapCanvas::CheckLabelFont() {
  // For a missing font the empty face still goes to the labels. It differs from kLabelFace, which
  // brings up the message, and loading goes on.
  const FontStyle font = ReturnLogfont(kLabelFace).value_or(FontStyle{.face = {}});
  renderer_.Labels().SetFont(font);
  if (font.face != kLabelFace) ShowMapMessage(u"Font " + Text(kLabelFace) + u" not found...", u"LoadMap Warning:");
}

void CMapCanvas::ResizeMapCanvas(Size size) {
  if (!renderer_.Resize(*this, size)) FatalError(FatalCode::kNoMemory, u"No free memory...", u"ResizeMapCanvas Error:");
  ClearHeading();
  view_.angle_deg = 0;
}

void CMapCanvas::ClearMarkedCollections() {
  for (MarkedCollections& set : highlight_sets_) set.Clear();
}

void CMapCanvas::MarkLinkInSet(int set, int link) {
  if (const auto object = FindLinkPage(link)) HighlightSet(set).AddLink(*object);
}

void CMapCanvas::AttachPoiDatabase(CPoiDatabase* database) {
  icon_source_.AttachPoiDatabase(database);
  renderer_.Icons().FreePoiBuffers();
  road_view_.RefreshPois();
  if (icon_source_.HasIcons()) ClearHeading();
}

void CMapCanvas::LoadFavoriteLayers(const Path& folder, TextView list_file_name) {
  if (!loaded_) return;
  icon_source_.Favorites().Sync(folder, list_file_name, *this);
  // Binding the same database again frees the icon buffers, refreshes the road view's POIs and, if
  // there are icons, starts a new picture.
  AttachPoiDatabase(GetPoiDatabase());
}

}  // namespace wendomarix
