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

constexpr Field kFields[] = {{u"IDS_COMMONMSG15", &ContactAddress::street},
                             {u"IDS_COMMONMSG16", &ContactAddress::city},
                             {u"IDS_UTILS_CAP10", &ContactAddress::state},
                             {u"IDS_COMMONMSG12", &ContactAddress::postal_code},
                             {u"IDS_UTILS_CAP7", &ContactAddress::country}};

constexpr int kMargin = 5;
constexpr int kRowPitch = 25;
constexpr int kRowHeight = 20;
constexpr int kNameHeight = 18;
constexpr Size kButtonSize{68, 25};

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
  CreateLabel(name_label_, GetStdMsgParms(u"IDS_COMMONMSG18"));
  CreateLabel(name_text_, name_);
  for (std::size_t row = 0; row < kFieldCount; ++row) {
    CreateLabel(labels_[row], GetStdMsgParms(kFields[row].label_key));
    fields_[row].Create(*this, nullptr);
    SetSmallFont(fields_[row]);
    fields_[row].SetTextQuiet(address_.*kFields[row].part);
  }
  CreateButton(save_, u"BTN_TXT_SAVE", kDialogOk);
  CreateButton(cancel_, u"BTN_TXT_CANCEL", kDialogCancel);
  OnSize();
  fields_.front().SetFocus();
  SetTimer(kPanelTimer, kPanelPeriodMs);
}

void CContactAddressDlg::CreateLabel(CColorStatic& label, TextView text) {
  label.Create(*this, {});
  SetSmallFont(label);
  label.SetBkColor(kWhite);
  label.SetFormat({.lines = Lines::kSingle});
  label.SetText(text);
}

void CContactAddressDlg::CreateButton(CColorButton& button, TextView key, int result) {
  button.Create(*this, {});
  SetSmallFont(button);
  button.SetText(GetStdMsgParms(key));
  button.SetCommand(result);
}

void CContactAddressDlg::OnSize() {
  const Rect client = ClientRect();
  const int label_right = Font(StyleOf(GetMainFont())).Width(GetStdMsgParms(u"IDS_COMMONMSG17")) + 2 * kMargin;
  const int field_left = label_right + kMargin;
  name_label_.Move({kMargin, 0, label_right, kRowHeight});
  name_text_.Move({field_left, 0, client.right, kNameHeight});
  for (int row = 0; row < std::ssize(fields_); ++row) {
    const int label_top = (row + 1) * kRowPitch;
    const int field_top = kRowHeight + row * kRowPitch;
    labels_[row].Move({kMargin, label_top, label_right, label_top + kRowHeight});
    fields_[row].Move({field_left, field_top, client.right - kMargin, field_top + kRowHeight});
  }
  const int buttons_top = client.bottom - kMargin - kButtonSize.height;
  save_.Move(Rect::At({kMargin, buttons_top}, kButtonSize));
  cancel_.Move(Rect::At({client.right - kMargin - kButtonSize.width, buttons_top}, kButtonSize));
}

void CContactAddressDlg::OnTimer(int id) {
  if (++ticks_ >= kFirstPanelTick) ShowInputPanel(true);
  if (ticks_ == kLastPanelTick) KillTimer(id);
}

}  // namespace wendomarix
