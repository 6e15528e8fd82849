/*
 * Runs one place dialog as the child of another and tells the opener whether something was picked.
 * The pickers work on the opener's request, so a chosen place comes back through that request,
 * while a road is read from the picker itself. Adding a favourite stores the destination first and
 * then opens the favourites.
 */
#include "places/common/pickers.h"

#include "places/address/address_search_dialog.h"
#include "places/common/place_info_dialog.h"
#include "places/common/place_messages.h"
#include "places/favorites/favorites_dialog.h"
#include "places/recent/history_dialog.h"

namespace wendomarix {
namespace {

bool RunPicker(PlaceDialog& opener, PlaceDialog& picker) {
  opener.RunChild(picker);
  return picker.Result() == PlaceResult::kPicked;
}

}  // namespace

bool PickAddress(PlaceDialog& opener) {
  CAddressSearchDlg picker(&opener, opener.Request(), CAddressSearchDlg::Use::kPickAddress, IsSipVisible());
  return RunPicker(opener, picker);
}

bool PickFavorite(PlaceDialog& opener) {
  CFavoritesDlg picker(&opener, opener.Request(), CFavoritesDlg::Use::kPick);
  return RunPicker(opener, picker);
}

bool PickRecent(PlaceDialog& opener) {
  CHistoryDlg picker(&opener, opener.Request(), PlaceMode::kPicker);
  return RunPicker(opener, picker);
}

std::optional<PickedRoad> PickRoad(PlaceDialog& opener) {
  CAddressSearchDlg picker(&opener, opener.Request(), CAddressSearchDlg::Use::kPickRoad, IsSipVisible());
  // The road is read only after a pick; any other ending gives nothing.
  return RunPicker(opener, picker) ? std::optional(picker.Road()) : std::nullopt;
}

std::optional<PlaceResult> AddFavorite(NavigationRequest& request, const std::function<void(Dialog&)>& run_modal) {
  // A destination without a located point is not stored; its formatted text is shown instead.
  if (!request.destination.point.located) {
    CPlaceInfoDlg popup(nullptr, FormatAddressRecord(request.destination));
    run_modal(popup);
    return std::nullopt;
  }
  if (!AppendAddressRecord(request.destination)) {
    ReportFailedSave();
    return std::nullopt;
  }
  // The record is already appended when this dialog opens, and its result is passed on however the
  // user leaves it.
  CFavoritesDlg favorites(nullptr, request, CFavoritesDlg::Use::kNameNewFavorite);
  run_modal(favorites);
  return favorites.Result();
}

}  // namespace wendomarix
