#pragma once

#include "mapdb/address/address_match.h"
#include "places/common/search_dialog.h"
#include "platform/os/contacts/contact_store.h"
#include "ui/list/scroll_list.h"

namespace wendomarix {

/// Takes a destination from the address book: a contact, one of its addresses, and then one of the places on the map
/// that match it.
class CContactsDlg : public SearchDialog {
 public:
  /// The store must outlive the dialog, which reads it anew.
  CContactsDlg(Window* parent, NavigationRequest& request, ContactStore& store);

  /// Why the dialog has closed itself, for the opener to tell.
  const std::optional<Text>& ErrorText() const { return error_text_; }

 private:
  enum class View { kContacts, kMatches, kMap };
  enum OwnCommand { kContactsTab = kFirstOwnCommand, kChooseAddress, kFilter };

  void CreateViews() override;
  void LayoutViews(const Rect& client) override;
  Window& VisibleView() override;
  std::vector<CommandButton> BarButtons() const override;
  std::vector<MenuItem> ToolsMenu() const override;
  void HandleCommand(int command) override;
  void OnOk() override;
  void OnPaint(DrawContext& context) override;
  void OnClosed() override;
  void OnTyped(TextView text) override { contacts_.SelectPrefix(text); }
  bool OpensWithPanelUp() override { return view_ == View::kContacts && SipShown(); }

  /// Sets no text. False when the map cannot place the match.
  bool ApplyDestination() override;
  std::optional<GeoPoint> SelectedPoint() override;
  void Navigate() override;
  void ShowOnMap() override;
  void AddToFavorites() override;
  /// `ApplyDestination`, with the contact's name for the only text.
  bool SetNamedDestination();

  bool Connect();
  void LoadContacts();
  bool HasContacts() const { return !store_.Contacts().empty(); }
  std::size_t SelectedContact() const { return contacts_.GetSelectedId().value_or(0); }
  Text SelectedName() const { return contacts_.GetSelectedText().value_or(Text()); }
  const ContactAddress& CurrentAddress() const { return store_.Contacts()[SelectedContact()].addresses[group_]; }

  void SetView(View view);
  void UpdateTabs();
  void UpdateNameStrip() { name_.SetLine(SelectedName(), CButtonBar::kInert, kBlack); }
  void ChooseAddress();
  void SearchAddress();
  void ReportNoMatch();

  ContactStore& store_;
  std::optional<Text> error_text_;
  View view_ = View::kContacts;
  AddressGroup group_ = kHomeAddress;
  std::vector<AddressMatch> matches_;
  SkinPiece marker_;
  TextStrip name_;
  CScrollList contacts_;    ///< A row's id is its contact's index in the store.
  CScrollList match_list_;  ///< A row's id is its index in `matches_`.
};

}  // namespace wendomarix
