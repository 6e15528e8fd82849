#pragma once

#include "places/common/place_strips.h"
#include "platform/gui/dialog.h"
#include "platform/os/contacts/contact_store.h"
#include "ui/color_controls.h"

namespace wendomarix {

/// Shows a contact's three addresses, to search the map for one or to edit it; or else only a message.
class CContactAddressChoiceDlg : public Dialog {
 public:
  /// What `DoModal` gives beside `kDialogCancel`, which leads back to the list of contacts.
  static constexpr int kCloseContacts = kDialogOk;
  static constexpr int kSearchAddress = 15;

  /// One of these two is called before `DoModal`. The store must outlive the dialog.
  void SetContact(ContactStore& store, std::size_t contact);
  void SetMessage(Text message) { message_ = std::move(message); }

  AddressGroup ChosenGroup() const;

 private:
  void OnInit() override;
  void OnSize() override;
  void OnPaint(DrawContext& context) override;
  void OnCommand(int command) override;
  void OnClose() override;
  void OnInputPanelChanged() override;
  bool WantsAllKeys() const override { return true; }

  const Contact& GetContact() const { return store_->Contacts()[contact_]; }
  void CreateAddressRows();
  void Preselect();
  void EditAddress();

  ContactStore* store_ = nullptr;  ///< Null for a message.
  std::size_t contact_ = 0;
  Text message_;
  Dialog* editor_ = nullptr;
  TabStrip tabs_;
  TextStrip name_;
  PerAddressGroup<CColorButton> choices_;
  PerAddressGroup<CColorEdit> boxes_;
};

}  // namespace wendomarix
