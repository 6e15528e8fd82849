#pragma once

#include "places/common/search_dialog.h"
#include "places/poi/poi_category_tree.h"
#include "places/poi/poi_icon_layer.h"
#include "places/poi/poi_location_pane.h"
#include "places/poi/poi_result_list.h"

namespace wendomarix {

enum class PoiSearchView { kCategories, kResults, kCentre, kMap };

/// Finds the points of interest of one category around the request's origin, or around a place that the user picks. As
/// it closes, it saves which categories the map shows.
class CPoiSearchDlg : public SearchDialog {
 public:
  /// For a map without points of interest `pois` is null, and the dialog only says so.
  CPoiSearchDlg(Window* parent, NavigationRequest& request, CPoiDatabase* pois, PlaceMode mode);

 private:
  enum OwnCommand { kCategories = kFirstOwnCommand, kSearch, kSort, kFilter, kCentreView, kPickCentre };

  void CreateViews() override;
  void LayoutViews(const Rect& client) override;
  Window& VisibleView() override;
  std::vector<CommandButton> BarButtons() const override;
  std::vector<MenuItem> ToolsMenu() const override;
  void HandleCommand(int command) override;
  void OnOk() override;
  void OnPaint(DrawContext& context) override;
  void OnClosed() override;
  void OnTyped(TextView text) override { results_.SelectTyped(text); }
  bool OpensWithPanelUp() override { return false; }

  bool ApplyDestination() override;
  std::optional<GeoPoint> SelectedPoint() override;
  void ShowOnMap() override;
  void AddToFavorites() override;
  void ShowInfo() override;

  void SetView(PoiSearchView view);
  bool ShowsResults() const { return view_ == PoiSearchView::kResults || view_ == PoiSearchView::kMap; }
  std::optional<int> SelectedResult() const { return ShowsResults() ? results_.GetSelectedId() : std::nullopt; }
  void UpdateTabs();
  void UpdateInfoBar();

  GeoPoint SearchCentre() const;
  void Search();
  void PickCentre();
  void FillDestinationTexts(int result);
  void PaintMapView(DrawContext& context);
  void OnMapDoubleTap(Point point);

  CPoiDatabase* pois_;
  PoiSearchView view_ = PoiSearchView::kCategories;
  GeoPoint opening_centre_;
  GeoPoint picked_centre_;
  SkinPiece centre_marker_;
  PoiCategoryTree categories_;
  PoiResultList results_;
  CPoiLocationPane location_;
  PoiIconLayer icons_;
};

}  // namespace wendomarix
