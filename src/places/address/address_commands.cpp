/*
 * Carries out what the user asks for once an address is chosen: navigate, show it on the map, keep
 * it, or avoid its street. Most commands first check the choice itself, then look it up through
 * LocateAddress, and then check what was found. The checks return a message key or nothing, and
 * Refuse shows the message and tells the caller to stop. LocateAddress writes to the shared
 * request and the preview, so code that reads the destination has to run after it.
 */
#include "display/map_canvas.h"
#include "foundation/interface/texts.h"
#include "places/address/address_search_dialog.h"
#include "places/avoid/avoid_roads_dialog.h"

namespace wendomarix {
namespace {

/// This command bar's strip has it after a picker's two cells.
constexpr int kToolsImage = 5;

// These give the key of the message that says why a command cannot go on.

std::optional<TextView> MissingPart(const AddressChoice& choice) {
  // A house number that is still empty has its own message, before the limits are compared.
  if (choice.step == AddressStep::kHouseNumber && choice.HouseNumber() < 1) return u"IDS_COMMONMSG21";
  if (choice.step == AddressStep::kStreet && !choice.area.IsChosen())
    return MissingAreaKey(Describe(choice.order).area_kind);
  return std::nullopt;
}

// The missing part is tested first, so an empty number is reported as missing and not as out of
// range.
std::optional<TextView> BadChoice(const AddressChoice& choice) {
  if (const std::optional<TextView> missing = MissingPart(choice)) return missing;
  if (choice.step == AddressStep::kHouseNumber && !choice.IsHouseWithinLimits()) return u"IDS_COMMONMSG08";
  return std::nullopt;
}

/// A place that is kept or started from may lack its house, but must not be one crossing of several.
std::optional<TextView> BadPlace(const std::optional<AddressLocation>& location) {
  if (!location) return u"IDS_COMMONMSG08";
  if (location->crossing && !location->crossing->IsSingle()) return u"IDS_STREETCRS_MSG4_1";
  return std::nullopt;
}

std::optional<TextView> BadDestination(const AddressChoice& choice, const std::optional<AddressLocation>& location) {
  if (choice.step == AddressStep::kCrossStreet) {
    // Unlike BadPlace, this accepts several crossings: a destination may be ambiguous in that way,
    // but the streets have to meet. The test precedes the one for completeness so that a cross
    // street that was not found gets the crossing message.
    const bool meet = location && location->crossing &&
                      (location->crossing->IsSingle() || location->crossing->state == CrossingState::kSeveralCrossings);
    if (!meet) return u"IDS_STREETCRS_MSG4_1";
  }
  if (!location || !location->complete) return u"IDS_COMMONMSG08";
  return std::nullopt;
}

}  // namespace

PickedRoad CAddressSearchDlg::Road() const {
  // The ids come from the choice but the names from the request's destination, where LocateAddress
  // stores them. Both describe the same street only after LocateAddress has found the current
  // choice.
  const AddressRecord& place = Request().destination;
  return {choice_.area.id, choice_.street.id, JoinNonEmpty({place.city, place.street}, u",")};
}

std::vector<CommandButton> CAddressSearchDlg::BarButtons() const {
  // Both branches below rely on this list not being empty.
  std::vector<CommandButton> buttons = UsualButtons({});
  if (IsPicker()) {
    buttons.insert(buttons.begin() + 1, ShowButton(true));
  } else {
    buttons.back() = ToolsButton(kToolsImage);
  }
  return buttons;
}

std::vector<MenuItem> CAddressSearchDlg::ToolsMenu() const {
  std::vector<MenuItem> items = {{kAddToFavorites, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_FAVORITES")}};
  // The street can be avoided only in the orders that go by city, and once the street and its city
  // are both settled.
  const bool by_city = choice_.order == SearchOrder::kCityStreet || choice_.order == SearchOrder::kStreetCity;
  if (by_city && choice_.IsAtStreet()) items.push_back({kAvoidRoad, GetStdMsgParms(u"IDS_AVOID_ROAD")});
  items.push_back({.command = kSetAsOrigin, .text = GetStdMsgParms(u"IDS_SET_AS_ORIGIN"), .rule_above = true});
  return items;
}

void CAddressSearchDlg::HandleCommand(int command) {
  switch (command) {
    case kOrder:
      return ChooseOrder();
    case kSearch:
      return ToggleFilter();
    case kAvoidRoad:
      return AvoidStreet();
    default:
      // Commands from kFirstField on carry the field's index, so kFirstField + 2 opens field 2. A
      // new command of this dialog has to stand before kFirstField in the enum, or it would be
      // taken for a field.
      return command >= kFirstField ? OpenField(command - kFirstField) : PlaceDialog::HandleCommand(command);
  }
}

bool CAddressSearchDlg::Refuse(std::optional<TextView> key) {
  if (key) ShowMessage(*key);
  return key.has_value();
}

std::optional<AddressLocation> CAddressSearchDlg::LocateAddress() {
  NavigationRequest& request = Request();
  // Comes first because it fills the street highlight that ZoomToStreet reads below. Without a
  // location, the request's destination stays as it was.
  const std::optional<AddressLocation> location = choice_.Locate(Map(), *request.canvas);
  if (!location) return std::nullopt;
  choice_.StoreAddress(Map(), request.destination);

  if (choice_.step == AddressStep::kCrossStreet) {
    Preview().ZoomToIntersection();
  } else if (choice_.IsAtStreet()) {
    // The house step matches none of these branches and keeps the zoom it has.
    Preview().ZoomToStreet(request.canvas->HighlightSet(CMapCanvas::kStreetSet));
  } else if (choice_.step != AddressStep::kHouseNumber) {
    Preview().ZoomToNearDetail();
  }
  // A house was found on a particular link, so the destination is placed on that line at the given
  // percentage instead of being set from the bare point.
  if (location->house) {
    request.destination.point = request.LocatePointOnLine(location->point, *location->house, {});
  } else {
    request.SetDestination(location->point);
  }
  // Centres on the point the request now holds, so this has to follow both branches above.
  request.canvas->View().centre = request.destination.point.point;
  Preview().Invalidate();
  return location;
}

void CAddressSearchDlg::Navigate() {
  if (Refuse(BadChoice(choice_))) return;
  if (choice_.step == AddressStep::kCrossStreet && choice_.street.id == choice_.cross_street.id)
    return ShowMessage(u"IDS_STREETCRS_MSG4_0");
  if (use_ == Use::kPickRoad && !choice_.IsAtStreet()) return ShowMessage(u"IDS_COMMONMSG04");
  // The lookup replaces the destination even when the result is then refused, which is why the
  // checks that need no lookup come before it.
  if (Refuse(BadDestination(choice_, LocateAddress()))) return;
  // Without a located destination the dialog stays open and shows the information instead.
  if (!Request().destination.point.located) return ShowDestinationInfo();
  Close(IsPicker() ? PlaceResult::kPicked : PlaceResult::kNavigate);
}

void CAddressSearchDlg::ShowOnMap() {
  if (IsMapShown()) return LeaveMapView();
  // Limits are not tested here: a number outside them is still looked up, and the message follows
  // if the house is not found.
  if (Refuse(MissingPart(choice_))) return;
  const std::optional<AddressLocation> location = LocateAddress();
  if (!location || !location->complete) {
    if (choice_.step == AddressStep::kHouseNumber) ShowMessage(u"IDS_COMMONMSG08");
    if (choice_.step == AddressStep::kCrossStreet) ShowMessage(u"IDS_STREETCRS_MSG4_1");
    return;
  }
  if (const auto& crossing = location->crossing)
    Preview().Markers().SetIntersection(true, crossing->state, crossing->first_street, crossing->second_street);
  SipLock() = PanelLock::kDown;
  SetMapShown(true);
}

void CAddressSearchDlg::LeaveMapView() {
  // Makes the call harmless when no map is shown, so OpenField and ChooseOrder need not ask first.
  if (!IsMapShown()) return;
  // Entering a house number needs the input panel; the other steps go back to the way the user had
  // it.
  const bool enters_house = choice_.step == AddressStep::kHouseNumber;
  SipLock() = enters_house ? PanelLock::kUp : PanelLock::kNone;
  ShowInputPanel(enters_house || SipShown());
  SetMapShown(false);
}

void CAddressSearchDlg::ShowInfo() {
  // The result is ignored on purpose of the flow: the information is shown for whatever
  // destination the request then holds.
  LocateAddress();
  ShowDestinationInfo();
}

std::optional<GeoPoint> CAddressSearchDlg::SelectedPoint() {
  if (Refuse(BadChoice(choice_))) return std::nullopt;
  // Uses the choice's own Locate, so the destination and the preview stay as they are. The street
  // highlights do change.
  const std::optional<AddressLocation> location = choice_.Locate(Map(), *Request().canvas);
  if (Refuse(BadPlace(location))) return std::nullopt;
  return location->point;
}

void CAddressSearchDlg::AddToFavorites() {
  // The choice is checked before the lookup, so a bad one leaves the destination alone.
  if (!Refuse(BadChoice(choice_)) && !Refuse(BadPlace(LocateAddress()))) AddDestinationToFavorites();
}

void CAddressSearchDlg::AvoidStreet() {
  const std::optional<AddressLocation> location = LocateAddress();
  if (!location || !location->complete) return;
  // Road reads the names that LocateAddress has just stored, so this cannot move above the lookup.
  CAvoidRoadsDlg roads(this, Request(), IsSipVisible(), Road());
  RunChild(roads);
  // Set whatever the child dialog did; it tells that the roads were opened, not that one was
  // added.
  roads_changed_ = true;
  Close(PlaceResult::kClosed);
}

}  // namespace wendomarix
