/*
 * Shows one contact's addresses as radio buttons with a text box under each, and lets the user
 * edit the chosen one or search for it. SetContact has to come before the dialog runs, because
 * OnInit creates the address rows only when there is a store. Without one, the message is painted
 * on an otherwise empty page and only the way back to the contacts works. The checked button
 * decides which address a command acts on.
 */
#include "places/contacts/contact_address_choice_dialog.h"

#include <algorithm>

#include "foundation/interface/fonts.h"
#include "foundation/interface/skin.h"
#include "foundation/interface/texts.h"
#include "places/common/place_dialog.h"
#include "places/common/place_messages.h"
#include "places/contacts/contact_address_dialog.h"
#include "places/contacts/contact_bars.h"
#include "places/contacts/contact_texts.h"
#include "platform/gui/screen.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

enum Command { kContacts = 13, kEdit = 1814, kTools = PlaceDialog::kTools };

constexpr PerAddressGroup<TextView> kGroupKeys{u"IDC_CONTACTS04", u"IDC_CONTACTS05", u"IDC_CONTACTS06"};

constexpr int kMargin = 5;
constexpr int kChoiceHeight = 20;
constexpr int kBoxLeft = 25;
/// How much lower than a third of the room a box is.
constexpr int kBoxShortfall = 30;
constexpr int kGapBelowBox = 8;

}  // namespace

// Keeps a pointer to the store, which must outlive the dialog's use of it.
void CContactAddressChoiceDlg::SetContact(ContactStore& store, std::size_t contact) {
  store_ = &store;
  contact_ = contact;
}

// The result of the search is not tested, so one button must be checked. Preselect sees to that,
// and it needs the address rows to exist.
AddressGroup CContactAddressChoiceDlg::ChosenGroup() const {
  return *std::ranges::find_if(kAddressGroups, [this](AddressGroup group) { return choices_[group].IsChecked(); });
}

void CContactAddressChoiceDlg::OnInit() {
  tabs_.Create(*this, {}, {.border = true});
  tabs_.SetTabs({{u"BTN_TXT_CONTACTS", kContacts},
                 {.key = u"IDS_INFO_SHORT", .look = TabLook::kActive},
                 {u"BTN_TXT_ADDRESSES", kSearchAddress}});
  Bar().SetImages(LoadStdBitmapPiece(kContactsBarImages));
  Bar().SetButtons(PlaceDialog::MainButtons({.navigate = false, .show = false, .tools = store_ != nullptr}));
  if (store_) CreateAddressRows();
  OnSize();
  SetFocus();
}

void CContactAddressChoiceDlg::CreateAddressRows() {
  name_.Create(*this, {}, {.border = true});
  name_.SetLine(DisplayName(GetContact().name), CButtonBar::kInert, kBlack);
  for (const AddressGroup group : kAddressGroups) {
    CColorButton& choice = choices_[group];
    // The first button opens the radio group and the others join it, so checking one clears the
    // rest.
    choice.SetKind(group == kAddressGroups.front() ? ButtonKind::kFirstRadio : ButtonKind::kRadio);
    choice.Create(*this, {});
    SetSmallFont(choice);
    choice.SetBkColor(kWhite);
    choice.SetText(GetStdMsgParms(kGroupKeys[group]));
  }
  // A loop of its own, so that the radio buttons are created one after another with no box between
  // them.
  for (const AddressGroup group : kAddressGroups) {
    CColorEdit& box = boxes_[group];
    box.Create(*this, {});
    SetSmallFont(box);
    box.SetBkColor(kWhite);
    box.SetText(TrimRight(FormatAddress(GetContact().addresses[group])));
  }
  Preselect();
}

// Checks the first group whose box has text, or the home address when all are empty. It reads the
// boxes, so they must be filled by then.
void CContactAddressChoiceDlg::Preselect() {
  const auto* const filled =
      std::ranges::find_if(kAddressGroups, [this](AddressGroup group) { return !boxes_[group].GetText().empty(); });
  choices_[filled == kAddressGroups.end() ? kHomeAddress : *filled].SetChecked(true);
}

void CContactAddressChoiceDlg::OnSize() {
  const Rect client = ClientRect();
  const int strip = GetStdControlHeight();
  tabs_.Move(Rect::At(0, 0, client.right, strip + 1));
  name_.Move(Rect::At(0, strip, client.right, strip + 1));
  // With three groups, a client height of 268 and strips of 20, this gives 228 / 3 - 30 = 46. The
  // groups then start at 45, 119 and 193, and the last box ends at 259. The shortfall makes room
  // for the button above each box and the gap below it.
  const int box_height = (client.bottom - 2 * strip) / static_cast<int>(kAddressGroups.size()) - kBoxShortfall;
  int top = 2 * strip + kMargin;
  for (const AddressGroup group : kAddressGroups) {
    const int box_top = top + kChoiceHeight;
    choices_[group].Move({kMargin, top, client.right - kMargin, box_top});
    boxes_[group].Move({kBoxLeft, box_top, client.right, box_top + box_height});
    top = box_top + box_height + kGapBelowBox;
  }
}

void CContactAddressChoiceDlg::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), kWhite);
  DrawCenteredText(context, ClientRect().Inset(kMargin, 0), message_, CentreIn::kFullWidth, FontChoice::kMain);
}

void CContactAddressChoiceDlg::OnCommand(int command) {
  if (command == kContacts) return OnCancel();
  // The commands below all need a contact; going back, above, does not.
  if (!store_) return;
  switch (command) {
    case kTools:
      return ShowPopupMenu(*this, ContactToolsMenu({.edit = kEdit}), Bar().ButtonRect(kTools).TopLeft());
    case kEdit:
      return EditAddress();
    case kSearchAddress:
      // Ends with the command as the dialog's result, which tells a search from a cancel. An empty
      // address keeps the dialog open with a message.
      if (!boxes_[ChosenGroup()].GetText().empty()) return EndDialog(kSearchAddress);
      ShowMessageBox(GetStdMsgParms(u"IDS_EMPTY_ADDRESS"), {});
      return;
    default:
      return;
  }
}

void CContactAddressChoiceDlg::EditAddress() {
  // Taken once, so that the editor, the store and the box all deal with the same address.
  const AddressGroup group = ChosenGroup();
  CContactAddressDlg editor(GetContact().name, GetContact().addresses[group]);
  // Lets OnClose reach the editor while its modal loop runs. It points to a local object, so it is
  // cleared as soon as the loop ends.
  editor_ = &editor;
  const int answer = editor.DoModal();
  editor_ = nullptr;
  ShowInputPanel(false);
  if (answer != kDialogOk) return;
  // The box changes only after the store has accepted the address, so a failed save leaves the old
  // text on show.
  if (!store_->SaveAddress(contact_, group, editor.Address())) {
    return ReportFailedSave();
  }
  boxes_[group].SetText(TrimRight(FormatEditedAddress(editor.Address())));
}

void CContactAddressChoiceDlg::OnClose() {
  // The editor runs inside EditAddress, so it is told to close before this dialog cancels itself.
  if (editor_) editor_->SendClose();
  OnCancel();
}

void CContactAddressChoiceDlg::OnInputPanelChanged() {
  ShowInputPanel(false);
  Dialog::OnInputPanelChanged();
}

}  // namespace wendomarix
