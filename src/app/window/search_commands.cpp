#include "app/window/main_dialog.h"
#include "places/contacts/contacts_dialog.h"
#include "places/poi/poi_search_dialog.h"
#include "platform/gui/message_box.h"

namespace wendomarix {

void CMainDlg::RunPoiSearch() {
  ChooseDestination(HistoryRule::kAdd, [this](NavigationRequest& request) {
    // The dialog's map shows only what was found. Attaching again reads which classes the user has ticked.
    Canvas().AttachPoiDatabase(nullptr);
    CPoiSearchDlg dialog(this, request, engines_->pois.get(), PlaceMode::kMain);
    RunModal(dialog);
    Canvas().AttachPoiDatabase(engines_->pois.get());
    return dialog.Result();
  });
}

void CMainDlg::RunContacts() {
  ChooseDestination(HistoryRule::kAdd, [this](NavigationRequest& request) {
    CContactsDlg dialog(this, request, *contacts_);
    RunModal(dialog);
    if (dialog.ErrorText()) ShowMessageBox(*dialog.ErrorText(), {});
    return dialog.Result();
  });
}

}  // namespace wendomarix
