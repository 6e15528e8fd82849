/*
 * Fills the shared record list from the saved history and adapts its layout, menu and commands to
 * a single tab that leads back from the map to the list. What it doesn't handle itself goes to the
 * base class.
 */
#include "places/recent/history_dialog.h"

#include "foundation/interface/texts.h"
#include "foundation/settings/maps.h"

namespace wendomarix {

CHistoryDlg::CHistoryDlg(Window* parent, NavigationRequest& request, PlaceMode mode)
    : RecordListDialog(parent, request, {mode, u"MENU_HISTORY"}, {u"IDS_PREVDEST_CAP1"}) {}

void CHistoryDlg::CreateViews() {
  // The base class goes first, as the preview and the list are used right after it.
  RecordListDialog::CreateViews();
  Preview().Markers().Show(Marker::kFlag);
  AdoptRecords(GetPreviousDatPath(), LoadHistory());
}

void CHistoryDlg::LayoutViews(const Rect& /*client*/) {
  List().Resize(BelowStrips(2));
  List().SetVisible(!IsMapShown());
  Tabs().SetTabs({{u"IDS_MENU_DESTINATION_HISTORY", kShowList, IsMapShown() ? TabLook::kLink : TabLook::kActive}});
}

std::vector<MenuItem> CHistoryDlg::ToolsMenu() const {
  return {{kAddToFavorites, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_FAVORITES")},
          {kSetAsOrigin, GetStdMsgParms(u"IDS_SET_AS_ORIGIN")}};
}

void CHistoryDlg::HandleCommand(int command) {
  if (command == kShowList) return SetMapShown(false);
  RecordListDialog::HandleCommand(command);
}

void CHistoryDlg::OnSelectionChanged() { Info().SetInfo(List().GetSelectedText().value_or(Text()), kInfo); }

void CHistoryDlg::Navigate() {
  RecordListDialog::Navigate();
  // Result() is known only after the base class has run. The chosen record trades places with the
  // first: from slot 3 it moves to 0, and the former first goes to 3.
  if (Result() == PlaceResult::kNavigate) std::swap(Records().front(), Records()[*SelectedSlot()]);
}

void CHistoryDlg::ShowInfo() {
  if (SelectedSlot()) RecordListDialog::ShowInfo();
}

}  // namespace wendomarix
