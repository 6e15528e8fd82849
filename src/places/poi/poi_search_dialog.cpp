/*
 * Leads the user from a category to its results and on to the map, with a separate view for the
 * radius and centre. view_ decides which controls are visible and which commands apply, and
 * SetView changes it. Search joins the tree's category with the centre and radius and hands the
 * query to the result list. The list's selection then drives the info bar, the map icons and the
 * destination written to the shared request. Without a database no child views are created, and
 * just a notice is painted.
 */
#include "places/poi/poi_search_dialog.h"

#include "display/map_canvas.h"
#include "display/overlay/map_marker.h"
#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "places/common/pickers.h"
#include "places/common/place_info_dialog.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr TextView kRecordKind = u"Poi...";
constexpr Color kNoticeBlue = Color::FromRgb(0x0000C0);
constexpr BoxColors kNoticeColors{kNoticeBlue, Color::FromRgb(0xFFFF00), kNoticeBlue};

bool PickPlace(PlaceDialog& opener, PoiCentreChoice choice) {
  switch (choice) {
    case PoiCentreChoice::kAddress:
      return PickAddress(opener);
    case PoiCentreChoice::kFavorite:
      return PickFavorite(opener);
    case PoiCentreChoice::kRecent:
      return PickRecent(opener);
    // The current location needs no picking, so it counts as nothing picked.
    default:
      return false;
  }
}

}  // namespace

bool PickPoi(PlaceDialog& opener) {
  CMapCanvas& canvas = *opener.Request().canvas;
  CPoiDatabase* const pois = canvas.GetPoiDatabase();
  CPoiSearchDlg dialog(&opener, opener.Request(), pois, PlaceMode::kPicker);
  opener.RunChild(dialog);
  // The pointer was read before the dialog ran, so the canvas ends up with the database it had at
  // the start.
  canvas.AttachPoiDatabase(pois);
  return dialog.Result() == PlaceResult::kPicked;
}

// The origin's point is copied here, so making a result the new origin later doesn't move the
// centre of this dialog's searches.
CPoiSearchDlg::CPoiSearchDlg(Window* parent, NavigationRequest& request, CPoiDatabase* pois, PlaceMode mode)
    : SearchDialog(parent, request, {.mode = mode, .bar_images = u"MENU_POI"}),
      pois_(pois),
      opening_centre_(request.origin.point) {}

void CPoiSearchDlg::CreateViews() {
  if (!pois_) return;
  const MapList& map = *Request().query_map;
  const DistanceUnits units = Request().canvas->View().units;
  categories_.Create(*this, {}, {.border = true});
  SetMainFont(categories_);
  categories_.Fill(pois_->FillCategoryTree());
  location_.Create(*this, map, units, kPickCentre);
  results_.Create(*this, *pois_, map, units, [this] {
    // What was typed belongs to the earlier selection, so a notification from the list clears the
    // box.
    Row().Box().ClearText();
    UpdateInfoBar();
  });
  CreateSearchViews(kFilter);
  centre_marker_ = LoadStdBitmap(u"CENTER");
  Preview().on_overlay = [this](DrawContext& context) { PaintMapView(context); };
  Preview().on_double_tap = [this](Point point) { OnMapDoubleTap(point); };
}

void CPoiSearchDlg::LayoutViews(const Rect& client) {
  Tabs().SetVisible(pois_ && view_ != PoiSearchView::kCentre);
  Info().SetVisible(ShowsResults());
  categories_.Move(BelowStrips(1));
  categories_.SetVisible(view_ == PoiSearchView::kCategories);
  location_.Move(client);
  location_.SetVisible(view_ == PoiSearchView::kCentre);
  if (view_ == PoiSearchView::kResults) {
    LayOutSearchedList(results_);
  } else {
    // The map view hides the list but still relies on its selection, as ShowsResults() is true for
    // both views.
    results_.Hide();
    Row().Hide();
  }
  UpdateTabs();
  UpdateInfoBar();
}

void CPoiSearchDlg::UpdateTabs() {
  const auto look = [this](PoiSearchView view) { return view_ == view ? TabLook::kActive : TabLook::kLink; };
  Tabs().SetTabs({{u"BTN_TXT_CATEGORIES", kCategories, look(PoiSearchView::kCategories)},
                  {u"BTN_TXT_ITEMS", kSearch, look(PoiSearchView::kResults), kSearch}});
  if (view_ != PoiSearchView::kResults) return;
  AddSkinPiece(Tabs(), results_.IsSortedByDistance() ? u"MENU_SORT_MID" : u"MENU_SORT_1_2_MID", BarSide::kRight, kSort);
}

void CPoiSearchDlg::UpdateInfoBar() {
  Info().SetInfo(results_.GetSelectedText().value_or(GetStdMsgParms(u"IDS_EMPTY_LIST")), kInfo);
}

Window& CPoiSearchDlg::VisibleView() {
  if (!pois_) return *this;
  if (view_ == PoiSearchView::kCategories) return categories_;
  if (view_ == PoiSearchView::kCentre) return location_;
  return SearchBoxOr(results_);
}

std::vector<CommandButton> CPoiSearchDlg::BarButtons() const {
  if (!pois_) return {};
  // A picker can also confirm in the centre view, where OnOk starts the search. Otherwise there
  // must be results to choose from.
  const bool can_choose = IsPicker() ? view_ != PoiSearchView::kCategories : ShowsResults();
  return UsualButtons(
      {.navigate = can_choose, .show = view_ == PoiSearchView::kResults, .tools = view_ != PoiSearchView::kCentre});
}

std::vector<MenuItem> CPoiSearchDlg::ToolsMenu() const {
  return {{kAddToFavorites, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_FAVORITES"), ShowsResults()},
          {kSetAsOrigin, GetStdMsgParms(u"IDS_SET_AS_ORIGIN"), ShowsResults()},
          {.command = kCentreView,
           .text = GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_SETTINGS"),
           .enabled = view_ != PoiSearchView::kMap,
           .rule_above = true}};
}

void CPoiSearchDlg::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), kWhite);
  if (pois_) return;
  DrawWrappedTextBox(context, GetStdMsgParms(u"IDS_POILOCATION_13"), ClientRect(), Align::kCentre, kNoticeColors,
                     FontChoice::kMain);
}

void CPoiSearchDlg::HandleCommand(int command) {
  switch (command) {
    case kCategories:
      return SetView(PoiSearchView::kCategories);
    case kCentreView:
      return SetView(PoiSearchView::kCentre);
    case kPickCentre:
      return PickCentre();
    case kSearch:
      // The same tab has two uses: from another view it searches, and in the results it drops the
      // filter but keeps the selected row.
      if (view_ != PoiSearchView::kResults) return Search();
      results_.RestoreFilter(results_.GetSelectedId());
      return Relayout();
    case kSort:
      results_.ToggleOrder();
      return Relayout();
    case kFilter:
      results_.FilterBy(Row().GetText());
      return Relayout();
    default:
      return SearchDialog::HandleCommand(command);
  }
}

// In the centre view OK accepts the radius and searches. It doesn't pick a centre, so a kind that
// was selected but not picked is reverted by Search.
void CPoiSearchDlg::OnOk() { view_ == PoiSearchView::kCentre ? Search() : SearchDialog::OnOk(); }

void CPoiSearchDlg::OnClosed() {
  if (pois_) pois_->SavePoiIni(categories_.MarkedClasses());
}

void CPoiSearchDlg::SetView(PoiSearchView view) {
  if (view == view_) return;
  // The panel's state has to be remembered before ShowInputPanel below changes it. The panel comes
  // up for results alone, and only if there are some to type for.
  if (view_ == PoiSearchView::kResults) RememberPanel();
  view_ = view;
  SetMapShown(view == PoiSearchView::kMap);
  ShowInputPanel(view == PoiSearchView::kResults && results_.GetCount() > 0 && SipShown());
}

GeoPoint CPoiSearchDlg::SearchCentre() const {
  // picked_centre_ counts only once a picked kind is committed, and PickCentre sets both before it
  // searches.
  return location_.GetCommittedChoice() == PoiCentreChoice::kCurrentLocation ? opening_centre_ : picked_centre_;
}

void CPoiSearchDlg::Search() {
  // A kind of centre that was chosen, but never picked, does not hold.
  location_.RevertCentreChoice();
  std::optional<PoiQuery> query = categories_.SelectedQuery();
  // Without a selected category the query stays empty, and searching with it empties the list.
  // Otherwise the centre is converted from degrees to map dots, the unit that the radius is in
  // too.
  if (query) {
    query->centre = Request().query_map->DegToDot(SearchCentre()).point;
    query->radius_dots = location_.GetRadiusDots();
  }
  results_.Search(query);
  SetView(PoiSearchView::kResults);
}

// Borrows the request's destination to receive the picked place, and saves and restores the map
// view around the pick. A cancelled pick puts the pane back to the last committed choice and
// starts no search.
void CPoiSearchDlg::PickCentre() {
  bool picked = false;
  Request().SaveMapView();
  WithoutFollowing([&] { picked = PickPlace(*this, location_.GetCentreChoice()); });
  Request().RestoreMapView();
  if (!picked) return location_.RevertCentreChoice();
  // Committing must come before Search, which reverts the pane to the committed choice and would
  // otherwise search around the old centre.
  location_.CommitCentreChoice();
  picked_centre_ = Request().destination.point.point;
  Search();
}

// Empty when no result is selected, when the view shows no results, or when the database has no
// point for the result.
std::optional<GeoPoint> CPoiSearchDlg::SelectedPoint() {
  const std::optional<int> result = SelectedResult();
  const std::optional<DotPoint> dots = result ? pois_->GetResultPoint(*result) : std::nullopt;
  if (!dots) return std::nullopt;
  return Request().query_map->DotToDeg(*dots).point;
}

bool CPoiSearchDlg::ApplyDestination() {
  const std::optional<GeoPoint> point = SelectedPoint();
  if (!point) return false;
  Request().SetDestination(*point, {.centre_view = true});
  Request().canvas->View().centre = *point;
  // A point was found, so SelectedResult() has a value here.
  FillDestinationTexts(*SelectedResult());
  return true;
}

void CPoiSearchDlg::FillDestinationTexts(int result) {
  AddressRecord& destination = Request().destination;
  // Clearing first keeps address texts of an earlier destination from staying beside the new name
  // and note.
  ClearAddressRecordStrings(destination);
  destination.kind = kRecordKind;
  destination.name = results_.GetSelectedText().value_or(Text());
  destination.note = pois_->GetResultText(result);
}

void CPoiSearchDlg::ShowOnMap() {
  if (UseSelection()) SetView(PoiSearchView::kMap);
}

void CPoiSearchDlg::AddToFavorites() {
  WithoutFollowing([this] { SearchDialog::AddToFavorites(); });
}

void CPoiSearchDlg::ShowInfo() {
  const std::optional<int> result = SelectedResult();
  // The selection has to be taken over successfully before the popup opens. With no result
  // selected, nothing in the request changes.
  if (!result || !UseSelection()) return;
  CPlaceInfoDlg popup(this, pois_->GetPoiDescription(*result, *Request().query_map));
  RunChild(popup);
}

void CPoiSearchDlg::PaintMapView(DrawContext& context) {
  const CMapCanvas& canvas = *Request().canvas;
  // The centre is marked even without a selected result, and the icons are drawn after it and so
  // lie on top.
  DrawMarkerAtPoint(context, canvas, SearchCentre(), centre_marker_);
  const std::optional<int> result = SelectedResult();
  const Surface* const icon = categories_.SelectedIcon();
  if (!result || !icon) return;
  // Icons are placed anew at each such paint because their positions depend on the canvas's
  // current view. OnMapDoubleTap looks them up later.
  icons_.Place(canvas, *pois_, results_.Results(), *result);
  icons_.Draw(context, *icon);
}

void CPoiSearchDlg::OnMapDoubleTap(Point point) {
  const std::optional<int> result = icons_.FindAt(point);
  if (!result) {
    Request().canvas->CenterOnScreenPoint(point);
    return;
  }
  // The map also shows the results that a filter hides from the list.
  if (!results_.SelectId(*result)) results_.RestoreFilter(result);
  // The destination is taken from the list's selection, so the tapped result must be selected
  // before this.
  ApplyDestination();
}

}  // namespace wendomarix
