/*
 * Runs the screen on which an address is put together one step at a time. What has been picked is
 * held in choice_, whose step decides whether a list or the house number box is on screen. A
 * field's tab leads through OpenField to the method for its step, which checks what it needs,
 * prepares its list or box and ends in EnterStep. EnterStep reads the list's selection back into
 * choice_ and refreshes the fields, markers and layout. SetupOrder has to come first, since the
 * steps and their fields follow from the order.
 */
#include "places/address/address_search_dialog.h"

#include <utility>

#include "foundation/interface/texts.h"
#include "mapdb/map_list.h"
#include "places/common/map_lists.h"
#include "platform/os/format.h"
#include "platform/os/sound.h"
#include "ui/popup_menu.h"

namespace wendomarix {
namespace {

constexpr Color kSummaryColor = Color::FromRgb(0x000080);
constexpr std::size_t kLongestMessage = 32;

// With no row selected this gives id 0 and an empty text, which counts as not chosen.
ChosenName Selection(const CScrollList& list) {
  return {list.GetSelectedId().value_or(0), list.GetSelectedText().value_or(Text())};
}

TextView FieldKey(AddressStep step, AreaKind area_kind) {
  if (step == AddressStep::kHouseNumber) return u"IDS_MENU_ADDRESS_NUMBER";
  if (step != AddressStep::kArea) return u"IDS_MENU_ADDRESS_STREET";
  return area_kind == AreaKind::kCity ? u"IDS_MENU_ADDRESS_CITY" : u"IDS_MENU_ADDRESS_ZIP";
}

Text HouseNumberPrompt(HouseNumberLimits limits) {
  constexpr TextView kGap = u"%d";
  Text prompt = GetStdMsgParms(u"IDS_HOUSE_NUMBER");
  // Each pass fills the first gap that is left, so the lowest number has to come first: limits 1
  // and 98 turn "%d-%d" into "1-98". A text with fewer gaps is left with the numbers that fit.
  for (const int number : {limits.lowest, limits.highest}) {
    if (const std::size_t at = prompt.find(kGap); at != Text::npos)
      prompt.replace(at, kGap.size(), FormatText("{}", number));
  }
  return prompt;
}

}  // namespace

CAddressSearchDlg::CAddressSearchDlg(Window* parent, NavigationRequest& request, Use use, bool panel_up)
    : PlaceDialog(parent, request,
                  {use == Use::kMain ? PlaceMode::kMain : PlaceMode::kPicker, u"COMMANDBAR_DESTINATION", panel_up}),
      use_(use) {
  SetDefaultCommand(kOrder);
}

void CAddressSearchDlg::CreateViews() {
  for (CScrollList* list : {&areas_, &streets_, &cross_streets_}) {
    const auto on_selection = [this, list] {
      // A list may be filled or given a selection while another step is active, as
      // ShowCrossStreetList does. Such changes are ignored here and picked up by EnterStep once
      // the step is set.
      if (list == CurrentList()) TrackSelection();
    };
    list->Create(*this, {}, on_selection, list == &areas_ ? ListMode::kMapTexts : ListMode::kStreets);
    list->Hide();
  }
  search_.Create(*this, kSearch, [this] {
    if (CScrollList* list = CurrentList()) list->SelectPrefix(search_.GetText());
  });
  house_label_.Create(*this, {}, {.visible = false, .border = true});
  house_box_.Create(*this, [this] {
    // Trimmed so that leading blanks do not stand before the digits that HouseNumber parses.
    choice_.house_text = Trim(house_box_.GetText());
    UpdateSummary();
  });
  house_box_.Hide();
  message_.Create(*this, {}, {.visible = false, .border = true});

  // Picking a road has a fixed order that goes by city, so a map without cities ends the dialog at
  // once. In the other uses a map without a default order leaves has_order_ false, and just the
  // message strip is laid out.
  if (use_ != Use::kPickRoad) {
    if (const std::optional<SearchOrder> order = DefaultSearchOrder(Map().Names())) SetupOrder(*order);
  } else if (Map().Names().GetCityCount() > 0) {
    SetupOrder(SearchOrder::kRoadPick);
  } else {
    EndDialog(kDialogCancel);
  }
}

void CAddressSearchDlg::LayoutViews(const Rect& /*client*/) {
  // A closing dialog puts the panel back as it found it, which is not the user's doing.
  if (SipLock() == PanelLock::kNone && !IsEnding()) SipShown() = IsSipVisible();
  message_.Move(StripRect(1));
  if (!has_order_) return;

  // Null has two causes, the map or the house step. Both hide the lists and the search row, and
  // enters_house below tells them apart.
  CScrollList* const shown_list = IsMapShown() ? nullptr : CurrentList();
  for (CScrollList* list : {&areas_, &streets_, &cross_streets_}) list->SetVisible(list == shown_list);
  if (shown_list) {
    search_.LayOutWith(*shown_list, BelowStrips(2), CaptionHeight());
  } else {
    search_.Hide();
  }

  const bool enters_house = !IsMapShown() && !shown_list;
  house_label_.SetVisible(enters_house);
  house_box_.SetVisible(enters_house);
  if (!enters_house) return;
  house_label_.Move(StripRect(2));
  house_box_.Move(StripRect(3));
  // The house step shows the preview under its label and box, so the preview is moved to the room
  // that is left.
  Preview().Move(BelowStrips(4));
}

Window& CAddressSearchDlg::VisibleView() {
  if (!CurrentList()) return house_box_;
  // While the input panel is up, the search box goes before the list, since typed text selects the
  // list's rows by prefix.
  if (IsSipVisible()) return search_.Box();
  return *CurrentList();
}

void CAddressSearchDlg::UpdateFields() {
  const bool arrows_lead_on = choice_.order == SearchOrder::kRoadPick || choice_.order == SearchOrder::kCityStreet;
  std::vector<Tab> fields;
  for (const AddressStep step : Order().steps) {
    // The size before the push is the step's index in the order, so the third step gets
    // kFirstField + 2 and OpenField finds it again in the same array.
    const int command = kFirstField + static_cast<int>(fields.size());
    fields.push_back({.key = FieldKey(step, Order().area_kind),
                      .command = command,
                      .look = step == choice_.step ? TabLook::kActive : TabLook::kLink,
                      .separator_command = arrows_lead_on ? command : CButtonBar::kInert});
  }
  Tabs().SetTabs(fields);
  if (use_ != Use::kPickRoad) AddSkinPiece(Tabs(), u"MENU_ADDRESS_BUTTON_MENU", BarSide::kRight, kOrder);
}

void CAddressSearchDlg::UpdateSummary() { Info().SetInfo(choice_.Summary(), kInfo, kSummaryColor); }

void CAddressSearchDlg::ShowMessage(TextView key) {
  constexpr TextView kDots = u"...";
  Text text = GetStdMsgParms(key);
  // The dots count towards the limit: a text of 40 characters keeps its first 29 and ends at 32
  // with them.
  if (text.size() > kLongestMessage) text.replace(kLongestMessage - kDots.size(), Text::npos, kDots);
  Beep();
  message_.Flash(text, CButtonBar::kInert);
}

CScrollList* CAddressSearchDlg::CurrentList() {
  switch (choice_.step) {
    case AddressStep::kArea:
      return &areas_;
    case AddressStep::kStreet:
      return &streets_;
    case AddressStep::kCrossStreet:
      return &cross_streets_;
    case AddressStep::kHouseNumber:
      break;
  }
  return nullptr;
}

void CAddressSearchDlg::TrackSelection() {
  if (choice_.step == AddressStep::kArea) choice_.area = Selection(areas_);
  if (choice_.step == AddressStep::kStreet) choice_.street = Selection(streets_);
  if (choice_.step == AddressStep::kCrossStreet) choice_.cross_street = Selection(cross_streets_);
  UpdateSummary();
}

void CAddressSearchDlg::SetupOrder(SearchOrder order) {
  has_order_ = true;
  // Drops all earlier picks. The step is set before the lists are filled so that CurrentList
  // already names the right one when a fill selects a row.
  choice_ = {.order = order, .step = Describe(order).steps.front()};
  SipLock() = PanelLock::kNone;
  if (Order().StreetComesFirst()) {
    // Old areas have to go: EnterHouseNumber falls back on this list's selection and would take a
    // row left from the previous order.
    areas_.ResetContent();
    FillStreets(streets_, Map());
  } else {
    FillAreas(areas_, Map(), Order().area_kind);
  }
  EnterStep(choice_.step);
}

void CAddressSearchDlg::ChooseOrder() {
  if (use_ == Use::kPickRoad || !has_order_) return;
  CPopupMenuDlg menu(this);
  FillOrderMenu(menu, choice_.order, Map().Names());
  // The menu does not fill the screen, so this dialog takes the panel's room first.
  const bool panel_was_up = IsInputPanelUp();
  // The lock is saved here and put back after the menu, whether or not an order was chosen, and so
  // is the panel's state read above.
  const PanelLock lock = std::exchange(SipLock(), PanelLock::kDown);
  ShowInputPanel(false);
  const std::optional<SearchOrder> order = ChosenSearchOrder(RunChild(menu));
  SipLock() = lock;
  ShowInputPanel(panel_was_up);
  if (!order) return Relayout();
  // Has to precede SetupOrder, because it decides about the input panel by the step that
  // SetupOrder resets.
  LeaveMapView();
  SetupOrder(*order);
}

void CAddressSearchDlg::OpenField(int field) {
  // HandleCommand passes on any command from kFirstField up, so an index beyond the order's steps
  // is dropped here.
  if (field >= std::ssize(Order().steps)) return;
  LeaveMapView();
  switch (Order().steps[field]) {
    case AddressStep::kArea:
      return ShowAreaList();
    case AddressStep::kStreet:
      return ShowStreetList();
    case AddressStep::kCrossStreet:
      return ShowCrossStreetList();
    case AddressStep::kHouseNumber:
      return EnterHouseNumber();
  }
}

void CAddressSearchDlg::ShowAreaList() {
  // Read first: a fill selects its first row, and that is tracked.
  const int area = choice_.area.id;
  const AreaKind kind = Order().area_kind;
  // With the area first, its list is already filled and going back to it discards the street,
  // which belonged to the old area. With the street first, the list is filled anew with that
  // street's areas, and the step is not entered if there are none.
  if (!Order().StreetComesFirst()) {
    choice_.street = {};
    if (kind == AreaKind::kCity) SipLock() = PanelLock::kNone;
  } else if (Map().Names().StreetHasAreas(kind, choice_.street.id)) {
    FillAreasOfStreet(areas_, Map(), kind, choice_.street.id);
  } else {
    return ShowMessage(kind == AreaKind::kCity ? u"IDS_USUADDRESS_MSG6" : u"IDS_STREET_WITHOUT_ZIP");
  }
  // Puts back the area chosen before, so that EnterStep tracks that row and not the first one.
  areas_.SelectId(area);
  EnterStep(AddressStep::kArea);
}

void CAddressSearchDlg::ShowStreetList() {
  if (Order().StreetComesFirst()) {
    // With the street first, the area depends on the street and is dropped. The row in areas_
    // stays selected, and EnterHouseNumber can fall back on it.
    choice_.area = {};
    streets_.SelectId(choice_.street.id);
  } else if (Map().Tables().Areas(Order().area_kind).StreetCount(choice_.area.id) == 0) {
    return ShowMessage(u"IDS_STREETZIP_MSG6");
  } else if (!streets_.SelectId(choice_.street.id)) {
    // Reached when the chosen street cannot be selected in the present list. ShowAreaList resets
    // the street to id 0, and the map's ids count from 1, so a list left from another area is
    // replaced.
    FillStreetsOfArea(streets_, Map(), Order().area_kind, choice_.area.id);
  }
  SipLock() = PanelLock::kNone;
  EnterStep(AddressStep::kStreet);
}

void CAddressSearchDlg::ShowCrossStreetList() {
  if (!choice_.street.IsChosen()) return ShowMessage(u"IDS_COMMONMSG04");
  FillStreetsOfArea(cross_streets_, Map(), Order().area_kind, choice_.area.id);
  EnterStep(AddressStep::kCrossStreet);
}

void CAddressSearchDlg::EnterHouseNumber() {
  if (!choice_.street.IsChosen()) return ShowMessage(u"IDS_COMMONMSG04");
  // The checks work on a copy, so a refusal below leaves the present choice and step untouched.
  AddressChoice next = choice_;
  // Straight from a list of all streets, the area is the one that was last chosen.
  if (!next.area.IsChosen()) next.area = Selection(areas_);
  if (!next.area.IsChosen()) return ShowMessage(MissingAreaKey(Order().area_kind));
  {
    // The block ends the wait cursor before a message or the next screen appears.
    const WaitCursor wait_cursor;
    next.house_limits = Map().Addresses().GetHouseNumberLimits(next.QueryFor(next.street.id));
  }
  // A limit of 0 is taken to mean that the street has no house numbers here, so the step is not
  // entered.
  if (next.house_limits.lowest == 0 || next.house_limits.highest == 0) return ShowMessage(u"IDS_COMMONMSG08");

  choice_ = std::move(next);
  choice_.house_text.clear();
  house_label_.SetLine(HouseNumberPrompt(choice_.house_limits), CButtonBar::kInert, kPromptColor);
  house_box_.SetTextQuiet({});
  // Runs while the step is still the old one. Coming from the street, it therefore locates the
  // street, and the preview shows it before a digit is typed.
  LocateAddress();
  SipLock() = PanelLock::kUp;
  ShowInputPanel(true);
  EnterStep(AddressStep::kHouseNumber);
}

void CAddressSearchDlg::EnterStep(AddressStep step) {
  // Has to be read before the step is overwritten.
  const bool leaves_house = choice_.step == AddressStep::kHouseNumber && step != AddressStep::kHouseNumber;
  choice_.step = step;
  // Cleared before TrackSelection, which sets it again from its list when the new step is the
  // crossing street.
  choice_.cross_street = {};
  choice_.house_text.clear();
  TrackSelection();
  UpdateFields();
  ShowStepMarkers();
  // The house step forces the panel up, so leaving it returns the panel to the state the user last
  // gave it.
  if (leaves_house) ShowInputPanel(SipShown());
  Relayout();
}

void CAddressSearchDlg::ShowStepMarkers() {
  const AddressStep step = choice_.step;
  PreviewMarkers& markers = Preview().Markers();
  // Clearing first also removes the intersection that ShowOnMap may have set for an earlier
  // choice.
  markers.ClearMarkers();
  markers.Show(Order().area_kind == AreaKind::kCity ? Marker::kCity : Marker::kZip, step == AddressStep::kArea);
  // The house step shows its street as well, so two markers are on there; the other steps show
  // one.
  markers.Show(Marker::kStreet, step == AddressStep::kStreet || step == AddressStep::kHouseNumber);
  markers.Show(Marker::kHouse, step == AddressStep::kHouseNumber);
  markers.Show(Marker::kIntersection, step == AddressStep::kCrossStreet);
}

void CAddressSearchDlg::ToggleFilter() {
  CScrollList* const list = CurrentList();
  // The house step has no list to filter.
  if (!list) return;
  if (list->IsFiltered()) {
    list->RestoreFilter();
  } else {
    search_.Filter(*list);
  }
  list->UpdateScrollPos();
}

}  // namespace wendomarix
