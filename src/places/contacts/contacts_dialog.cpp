/*
 * Leads from a list of contacts through a choice of address to the places on the map that match
 * it, and hands one on as the destination. Three views share the window and view_ says which is in
 * front; ChooseAddress runs the child dialog, searches the query map and then moves to the
 * matches, or back to the contacts when there are none. CurrentAddress depends on both the
 * selected contact and group_, so group_ is set before a search. Without contacts only a notice is
 * painted.
 */
#include "places/contacts/contacts_dialog.h"

#include <algorithm>

#include "display/map_canvas.h"
#include "display/overlay/map_marker.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "places/contacts/contact_address_choice_dialog.h"
#include "places/contacts/contact_bars.h"
#include "places/contacts/contact_texts.h"
#include "platform/os/format.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

constexpr int kMostMatchesListed = 5;
constexpr int kNoticeMargin = 10;

}  // namespace

CContactsDlg::CContactsDlg(Window* parent, NavigationRequest& request, ContactStore& store)
    : SearchDialog(parent, request, {.bar_images = kContactsBarImages, .panel_up = CIniSettings().GetSavedSipState()}),
      store_(store) {}

void CContactsDlg::CreateViews() {
  if (!Connect()) return PostClose();
  // From here on the views exist only when there are contacts, which is why LayoutViews,
  // VisibleView and OnPaint test HasContacts first.
  if (!HasContacts()) {
    SipLock() = PanelLock::kDown;
    return;
  }
  name_.Create(*this, {}, {.border = true});
  const auto on_contact_selected = [this] {
    Row().Box().ClearText();
    UpdateNameStrip();
  };
  contacts_.Create(*this, {}, on_contact_selected, ListMode::kStrings);
  match_list_.Create(*this, {}, nullptr, ListMode::kStrings);
  CreateSearchViews(kFilter);
  LoadContacts();
  marker_ = LoadStdBitmap(u"ZIP");
  Preview().on_overlay = [this](DrawContext& context) {
    const CMapCanvas& canvas = *Request().canvas;
    DrawMarkerAtPoint(context, canvas, canvas.View().centre, marker_);
  };
}

bool CContactsDlg::Connect() {
  const WaitCursor wait_cursor;
  if (!store_.Load()) error_text_ = u"Contacts connection failed.";
  return !error_text_;
}

void CContactsDlg::LoadContacts() {
  std::vector<ListItem> rows;
  for (const Contact& contact : store_.Contacts()) {
    // The id is taken before sorting and so remains the contact's index in the store: with "Young"
    // at 0 and "Adams" at 1, the first row is "Adams" with id 1.
    rows.push_back({static_cast<int>(rows.size()), DisplayName(contact.name)});
  }
  std::ranges::stable_sort(rows, LessNoCase, &ListItem::text);
  contacts_.AdoptItems(std::move(rows));
}

void CContactsDlg::LayoutViews(const Rect& /*client*/) {
  Info().Hide();
  Tabs().SetVisible(HasContacts());
  if (!HasContacts()) return;
  name_.Move(StripRect(1));
  match_list_.Resize(BelowStrips(2));
  match_list_.SetVisible(view_ == View::kMatches);
  if (view_ == View::kContacts) {
    LayOutSearchedList(contacts_);
  } else {
    contacts_.Hide();
    Row().Hide();
  }
  UpdateTabs();
}

void CContactsDlg::UpdateTabs() {
  const TabLook contacts_look = view_ == View::kContacts ? TabLook::kActive : TabLook::kLink;
  Tab matches{u"BTN_TXT_ADDRESSES"};
  // While the contacts are in front this tab keeps the default look; the matches make it active
  // and the map makes it plain.
  if (view_ != View::kContacts) matches.look = view_ == View::kMatches ? TabLook::kActive : TabLook::kPlain;
  Tabs().SetTabs({{u"BTN_TXT_CONTACTS", kContactsTab, contacts_look},
                  {u"IDS_INFO_SHORT", kChooseAddress, TabLook::kLink, kChooseAddress},
                  matches});
}

Window& CContactsDlg::VisibleView() {
  if (!HasContacts()) return *this;
  return view_ == View::kContacts ? SearchBoxOr(contacts_) : match_list_;
}

std::vector<CommandButton> CContactsDlg::BarButtons() const {
  const bool has_match = view_ != View::kContacts;
  return UsualButtons({.navigate = has_match, .show = view_ == View::kMatches, .tools = has_match});
}

std::vector<MenuItem> CContactsDlg::ToolsMenu() const {
  return ContactToolsMenu({.add_to_favorites = kAddToFavorites, .set_as_origin = kSetAsOrigin});
}

void CContactsDlg::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), kWhite);
  // After a failed load the window stays blank, since the opener tells the reason from ErrorText.
  if (HasContacts() || error_text_) return;
  DrawCenteredText(context, ClientRect().Inset(kNoticeMargin, 0), GetStdMsgParms(u"IDC_CONTACTS03"),
                   CentreIn::kFullWidth, FontChoice::kMain);
}

void CContactsDlg::HandleCommand(int command) {
  switch (command) {
    case kContactsTab:
      if (view_ == View::kContacts) contacts_.RestoreFilter(contacts_.GetSelectedId());
      return SetView(View::kContacts);
    case kChooseAddress:
      return ChooseAddress();
    case kFilter:
      contacts_.Filter(Row().GetText());
      return Relayout();
    default:
      return SearchDialog::HandleCommand(command);
  }
}

void CContactsDlg::OnOk() {
  if (HasContacts() && !IsMapShown()) RememberPanel();
  SearchDialog::OnOk();
}

void CContactsDlg::OnClosed() { CIniSettings().SetSavedSipState(SipShown()); }

void CContactsDlg::SetView(View view) {
  // The panel's state is remembered while the contacts are still in front, because the last line
  // asks for it to be lowered in the other views.
  if (view_ == View::kContacts) RememberPanel();
  view_ = view;
  SetMapShown(view == View::kMap);
  ShowInputPanel(view == View::kContacts && SipShown());
}

void CContactsDlg::ChooseAddress() {
  CContactAddressChoiceDlg choice;
  choice.SetContact(store_, SelectedContact());
  const int answer = RunChild(choice);
  if (answer == CContactAddressChoiceDlg::kCloseContacts) return Close(PlaceResult::kClosed);
  // Any answer left but a search, such as a cancelled choice, leads back to the contacts with
  // group_ and the old matches untouched.
  if (answer != CContactAddressChoiceDlg::kSearchAddress) return SetView(View::kContacts);

  group_ = choice.ChosenGroup();
  SearchAddress();
  if (matches_.empty()) ReportNoMatch();
  SetView(matches_.empty() ? View::kContacts : View::kMatches);
}

void CContactsDlg::SearchAddress() {
  const WaitCursor wait_cursor;
  const MapList& map = *Request().query_map;
  matches_ = MatchAddress(map, ToTypedAddress(CurrentAddress()));
  std::vector<ListItem> rows;
  // Eight matches give rows 0 to 4, while matches_ keeps all eight; a row's id stays a valid index
  // as long as both are replaced together.
  for (int index = 0; index < std::ssize(matches_) && index < kMostMatchesListed; ++index) {
    rows.push_back({index, FormatAddressMatch(map, matches_[index])});
  }
  match_list_.AdoptItems(std::move(rows));
}

void CContactsDlg::ReportNoMatch() {
  CContactAddressChoiceDlg notice;
  notice.SetMessage(FormatText("{}'s {}\r\n\r\n{}\r\n\r\n{}", SelectedName(), GetStdMsgParms(u"IDC_CONTACTS01"),
                               FormatAddress(CurrentAddress()), GetStdMsgParms(u"IDC_CONTACTS02")));
  RunChild(notice);
}

std::optional<GeoPoint> CContactsDlg::SelectedPoint() {
  const std::optional<int> index = match_list_.GetSelectedId();
  // No selected row and a match the map cannot place both end as no point, and callers need not
  // tell them apart.
  return index ? LocateAddressMatch(*Request().query_map, matches_[*index]) : std::nullopt;
}

bool CContactsDlg::ApplyDestination() {
  const std::optional<GeoPoint> point = SelectedPoint();
  if (point) Request().SetDestination(*point, {.centre_view = true});
  return point.has_value();
}

bool CContactsDlg::SetNamedDestination() {
  if (!IsMapShown()) RememberPanel();
  // A failure leaves before the texts are cleared, so the former destination survives whole.
  if (!ApplyDestination()) return false;
  ClearAddressRecordStrings(Request().destination);
  Request().destination.name = SelectedName();
  return true;
}

void CContactsDlg::Navigate() {
  if (SetNamedDestination()) Close(PlaceResult::kNavigate);
}

void CContactsDlg::ShowOnMap() {
  ApplyDestination();
  SetView(View::kMap);
}

void CContactsDlg::AddToFavorites() {
  if (!SetNamedDestination()) return;
  const ContactAddress& address = CurrentAddress();
  AddressRecord& destination = Request().destination;
  // These follow SetNamedDestination because it clears the texts of the destination; filled in
  // earlier, they would be lost.
  destination.street = address.street;
  destination.city = address.city;
  destination.zip = address.postal_code;
  destination.state = address.state;
  destination.country = address.country;
  // The dialogs that can open from the favourites share this setting.
  CIniSettings().SetSavedSipState(SipShown());
  WithoutFollowing([this] { AddDestinationToFavorites(); });
  // The setting is read back because a dialog opened in between may have changed it.
  SipShown() = CIniSettings().GetSavedSipState();
}

}  // namespace wendomarix
