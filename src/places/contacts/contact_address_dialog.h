#pragma once

#include "places/common/form_controls.h"
#include "platform/gui/dialog.h"
#include "platform/os/contacts/contact.h"
#include "ui/notify_edit.h"

namespace wendomarix {

/// The form for the five parts of one address. `DoModal` gives `kDialogOk` when the user wants them saved.
class CContactAddressDlg : public Dialog {
 public:
  CContactAddressDlg(const ContactName& name, const ContactAddress& address);

  /// As typed.
  ContactAddress Address() const;

 private:
  static constexpr std::size_t kFieldCount = 5;

  void OnInit() override;
  void OnSize() override;
  void OnCommand(int command) override { EndDialog(command); }
  void OnTimer(int id) override;

  Text name_;
  ContactAddress address_;
  int ticks_ = 0;
  CColorStatic name_label_;
  CColorStatic name_text_;
  std::array<CColorStatic, kFieldCount> labels_;
  std::array<CNotifyEdit, kFieldCount> fields_;
  SaveAndCancel buttons_;
};

}  // namespace wendomarix
