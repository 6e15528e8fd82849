/*
 * Runs the dialogs in which the user picks a place, and requests a route if the user chose to
 * navigate there. Address search, favourites and history share ChooseDestination, each passing a
 * function that builds its dialog on the given request and returns the result. Adding a tapped
 * place to the favourites can also end in a route.
 */
#include "app/window/main_dialog.h"
#include "places/address/address_search_dialog.h"
#include "places/favorites/favorites_dialog.h"
#include "places/recent/history_dialog.h"

namespace wendomarix {

void CMainDlg::ChooseDestination(HistoryRule history_rule, const std::function<PlaceResult(NavigationRequest&)>& run) {
  // Starts as closed, so without a navigate result no route is requested.
  PlaceResult result = PlaceResult::kClosed;
  const NavigationRequest chosen = RunRequestDialog([&](NavigationRequest& request) { result = run(request); });
  if (result == PlaceResult::kNavigate) session_.RequestRoute(chosen, TripRule::kClear, history_rule);
}

void CMainDlg::RunAddressSearch() {
  ChooseDestination(HistoryRule::kAdd, [this](NavigationRequest& request) {
    CAddressSearchDlg dialog(this, request, CAddressSearchDlg::Use::kMain, settings_.GetSavedSipState());
    RunModal(dialog);
    // Saved however the dialog ended, not only after a choice.
    settings_.SetSavedSipState(dialog.IsSipShown());
    if (dialog.RoadsChanged()) engines_->ReloadRoadBlocks();
    return dialog.Result();
  });
}

void CMainDlg::RunFavorites() {
  ChooseDestination(HistoryRule::kAdd, [this](NavigationRequest& request) {
    CFavoritesDlg dialog(this, request, CFavoritesDlg::Use::kBrowse);
    RunModal(dialog);
    Canvas().ClearHeading();
    return dialog.Result();
  });
}

void CMainDlg::RunHistory() {
  // The place comes from the history, so it is not added again.
  ChooseDestination(HistoryRule::kSkip, [this](NavigationRequest& request) {
    CHistoryDlg dialog(this, request, PlaceMode::kMain);
    RunModal(dialog);
    return dialog.Result();
  });
}

void CMainDlg::AddTappedPlaceToFavorites(NavigationRequest& request) {
  const TimerPause pause(timer_);
  request.SaveMapView();
  const std::optional<PlaceResult> result = AddFavorite(request, [this](Dialog& dialog) { RunModal(dialog); });
  request.RestoreMapView();
  // An empty result never equals kNavigate, so it requests no route. The map view has been
  // restored by then.
  if (result == PlaceResult::kNavigate) session_.RequestRoute(request, TripRule::kClear, HistoryRule::kAdd);
}

}  // namespace wendomarix
