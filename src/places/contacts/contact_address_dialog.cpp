/*
 * Runs a form that edits one address as five text fields under the contact's name. One table pairs
 * each label with a member of ContactAddress, and the same row number reaches the table, the label
 * and the field, both when OnInit fills the fields and when Address reads them back. A short timer
 * raises the input panel after the form has opened.
 */
#include "places/contacts/contact_address_dialog.h"

#include "foundation/interface/fonts.h"
#include "foundation/interface/texts.h"
#include "platform/gui/screen.h"

namespace wendomarix {
namespace {

struct Field {
  TextView label_key;
  Text ContactAddress::*part;
};

// The order here is the order of the rows from top to bottom, and the table must hold kFieldCount
// entries because the loops index it up to that count.
constexpr Field kFields[] = {{u"IDS_COMMONMSG15", &ContactAddress::street},
                             {u"IDS_COMMONMSG16", &ContactAddress::city},
                             {u"IDS_UTILS_CAP10", &ContactAddress::state},
                             {u"IDS_COMMONMSG12", &ContactAddress::postal_code},
                             {u"IDS_UTILS_CAP7", &ContactAddress::country}};

constexpr int kMargin = 5;
constexpr int kRowPitch = 25;
constexpr int kRowHeight = 20;
constexpr int kNameHeight = 18;
constexpr int kButtonWidth = 68;

/// The input panel is raised at the second and the third tick.
constexpr int kPanelTimer = 686;
constexpr int kPanelPeriodMs = 400;
constexpr int kFirstPanelTick = 2;
constexpr int kLastPanelTick = 3;

}  // namespace

CContactAddressDlg::CContactAddressDlg(const ContactName& name, const ContactAddress& address)
    : name_(JoinNonEmpty({name.first, name.last}, u" ")), address_(address) {}

ContactAddress CContactAddressDlg::Address() const {
  ContactAddress address;
  for (std::size_t row = 0; row < kFieldCount; ++row) address.*kFields[row].part = fields_[row].GetText();
  return address;
}

void CContactAddressDlg::OnInit() {
  CreateFormLabel(name_label_, *this, GetStdMsgParms(u"IDS_COMMONMSG18"));
  CreateFormLabel(name_text_, *this, name_);
  for (std::size_t row = 0; row < kFieldCount; ++row) {
    CreateFormLabel(labels_[row], *this, GetStdMsgParms(kFields[row].label_key));
    fields_[row].Create(*this, nullptr);
    SetSmallFont(fields_[row]);
    fields_[row].SetTextQuiet(address_.*kFields[row].part);
  }
  buttons_.Create(*this, kDialogOk, kDialogCancel);
  OnSize();
  fields_.front().SetFocus();
  SetTimer(kPanelTimer, kPanelPeriodMs);
}

void CContactAddressDlg::OnSize() {
  const Rect client = ClientRect();
  const int label_right = Font(StyleOf(GetMainFont())).Width(GetStdMsgParms(u"IDS_COMMONMSG17")) + 2 * kMargin;
  const int field_left = label_right + kMargin;
  name_label_.Move({kMargin, 0, label_right, kRowHeight});
  name_text_.Move({field_left, 0, client.right, kNameHeight});
  for (int row = 0; row < std::ssize(fields_); ++row) {
    const int label_top = (row + 1) * kRowPitch;
    // Each field sits 5 pixels above its label: in row 0 the label starts at 25 and the field at
    // 20, in row 4 at 125 and 120.
    const int field_top = kRowHeight + row * kRowPitch;
    labels_[row].Move({kMargin, label_top, label_right, label_top + kRowHeight});
    fields_[row].Move({field_left, field_top, client.right - kMargin, field_top + kRowHeight});
  }
  buttons_.Layout(client, kButtonWidth);
}

void CContactAddressDlg::OnTimer(int id) {
  // At 400 ms a tick this happens about 800 and 1200 ms after OnInit, and the second time also
  // ends the timer.
  if (++ticks_ >= kFirstPanelTick) ShowInputPanel(true);
  if (ticks_ == kLastPanelTick) KillTimer(id);
}

}  // namespace wendomarix
