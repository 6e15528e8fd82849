/*
 * Edits a category, a trip or a place in one dialog whose mode_ picks the visible controls and the
 * way of saving. For a place, choosing the list's first entry switches to naming a new category or
 * trip, and cancelling there leads back. record_ points to the place and is written by StorePlace;
 * name_ holds the collection's name. Saving ends the dialog with kSaved, after StorePlace in a
 * place mode and otherwise after StoreName has accepted the name.
 */
#include "places/common/edit_properties_dialog.h"

#include <algorithm>

#include "foundation/interface/fonts.h"
#include "foundation/settings/folders.h"
#include "places/common/collections.h"
#include "places/common/place_messages.h"
#include "places/common/place_texts.h"
#include "platform/gui/screen.h"
#include "records/name_files.h"
#include "ui/drawing_helpers.h"

namespace wendomarix {
namespace {

enum Command { kPreviousIcon = 1702, kNextIcon = 1704, kCancel = 1811, kSave = CEditPropertiesDlg::kSaved };

/// The list's entry that asks for a new category or trip.
constexpr int kNewEntry = 0;

constexpr int kMargin = 5;
constexpr int kRowPitch = 25;
constexpr int kFieldHeight = 20;
constexpr TextFormat kLabelFormat{.centre_vertically = true};
constexpr int kButtonWidth = 78;
constexpr Size kArrowSize{25, 25};

constexpr int RowTop(int row) { return kPageHeadingHeight + kMargin + row * kRowPitch; }

}  // namespace

CEditPropertiesDlg::CEditPropertiesDlg(Mode mode, Text name) : mode_(mode), name_(std::move(name)) {}

// The record is kept by pointer and written in place, so it must outlive the dialog.
CEditPropertiesDlg::CEditPropertiesDlg(Mode mode, AddressRecord& record, Text collection,
                                       const std::vector<Text>& collections)
    : mode_(mode), name_(std::move(collection)), record_(&record) {
  std::vector<Text> entries = collections;
  const auto own = std::ranges::find_if(entries, [&](const Text& entry) { return EqualsNoCase(entry, name_); });
  // Position in the finished list, with the new-entry line in front. Of two collections, the
  // second gives 0 + 1 + 1 = 2; an unlisted one gives 3, which is where it lands once it has been
  // appended. The iterator is compared with the end before the list grows, as growing may
  // invalidate it.
  initial_entry_ = kNewEntry + 1 + static_cast<int>(own - entries.begin());
  // Before its first place, the opener's collection has no file and is not among those listed.
  if (own == entries.end()) entries.push_back(name_);
  entries.insert(entries.begin(), GetStdMsgParms(mode == Mode::kFavorite ? u"IDS_NEW_CATEGORY" : u"IDS_NEW_TRIP"));
  collections_.SetItems(std::move(entries));
  collections_.Select(initial_entry_);
}

bool CEditPropertiesDlg::EditsDefaultCategory() const { return mode_ == Mode::kCategory && IsDefaultCategory(name_); }

TextView CEditPropertiesDlg::HeadingKey() const {
  if (NamesCategory()) return u"IDS_EDIT_CATEGORY";
  if (!EditsPlace()) return u"IDS_EDIT_TRIP";
  return mode_ == Mode::kFavorite ? u"IDS_EDIT_ITEM" : u"IDS_EDIT_PROPERTIES";
}

void CEditPropertiesDlg::OnInit() {
  // A favourite needs the icons too, because it can switch to naming a new category.
  if (mode_ == Mode::kCategory || mode_ == Mode::kFavorite)
    icons_.Load(EditsDefaultCategory() ? IconPicker::DefaultIcon::kFirst : IconPicker::DefaultIcon::kLeftOut);
  CreateControls();
  name_field_.SetTextQuiet(record_ ? record_->name : name_);
  if (record_) {
    note_field_.SetTextQuiet(record_->note);
    address_box_.SetText(PlaceAddressText(*record_));
  }
  // The default category keeps its name and icon, so saving and editing are switched off and
  // cancelling remains.
  for (Window* control : std::initializer_list<Window*>{&buttons_.save, &name_field_, &previous_icon_, &next_icon_})
    control->SetEnabled(!EditsDefaultCategory());
  ShowInputPanel(true);
  OnSize();
  SetMode(mode_);
}

void CEditPropertiesDlg::CreateControls() {
  CreateFormLabel(name_label_, *this, GetStdMsgParms(u"IDS_COMMONMSG18"), kLabelFormat);
  CreateFormLabel(note_label_, *this, GetStdMsgParms(u"IDS_COMMONMSG17"), kLabelFormat);
  CreateFormLabel(image_label_, *this, u"Image", kLabelFormat);
  CreateFormLabel(collection_label_, *this,
                  GetStdMsgParms(mode_ == Mode::kFavorite ? u"IDS_COMMONMSG22" : u"BTN_TXT_TRIPS"), kLabelFormat);
  name_field_.Create(*this, {});
  note_field_.Create(*this, {});
  collections_.Create(*this, {});
  collections_.on_select = [this] { OnCollectionChosen(); };
  address_box_.Create(*this, {});
  address_box_.SetBkColor(kWhite);
  icons_.Create(*this, {});
  CreateFormButton(previous_icon_, *this, u"<<", kPreviousIcon);
  CreateFormButton(next_icon_, *this, u">>", kNextIcon);
  buttons_.Create(*this, kSave, kCancel);
  for (Control* field : std::initializer_list<Control*>{&name_field_, &note_field_, &collections_, &address_box_})
    SetSmallFont(*field);
}

void CEditPropertiesDlg::OnSize() {
  const int label_right = Font(StyleOf(GetSmallFont())).Width(GetStdMsgParms(u"BTN_TXT_CATEGORIES")) + 2 * kMargin;
  const int left = label_right + kMargin;
  const int right = ClientRect().right - kMargin;
  const auto label_rect = [&](int row) { return Rect{kMargin, RowTop(row), label_right, RowTop(row) + kFieldHeight}; };
  const auto field_rect = [&](int row) { return Rect{left, RowTop(row), right, RowTop(row) + kFieldHeight}; };

  name_label_.Move(label_rect(0));
  name_field_.Move(field_rect(0));
  note_label_.Move(label_rect(1));
  note_field_.Move(field_rect(1));
  collection_label_.Move(label_rect(2));
  collections_.Move(field_rect(2));
  buttons_.Layout(ClientRect(), kButtonWidth);
  // Fills the space down to the buttons, so these must have been laid out before.
  address_box_.Move({left, RowTop(3), right, buttons_.save.Bounds().top});

  // The icon controls share row 1 with the note; SetMode shows the note for a place and the icons
  // for a category.
  image_label_.Move(label_rect(1));
  previous_icon_.Move(Rect::At({left, RowTop(1)}, kArrowSize));
  next_icon_.Move(Rect::At({right - kArrowSize.width, RowTop(1)}, kArrowSize));
  icons_.Move({left + kArrowSize.width, RowTop(1), right - kArrowSize.width, RowTop(1) + kArrowSize.height});
}

void CEditPropertiesDlg::SetMode(Mode mode) {
  mode_ = mode;
  for (Window* control :
       std::initializer_list<Window*>{&note_label_, &note_field_, &collection_label_, &collections_, &address_box_})
    control->SetVisible(EditsPlace());
  for (Window* control : std::initializer_list<Window*>{&image_label_, &previous_icon_, &icons_, &next_icon_})
    control->SetVisible(NamesCategory());
  name_field_.SetFocus();
  Invalidate();
}

void CEditPropertiesDlg::OnPaint(DrawContext& context) {
  context.FillRect(ClientRect(), kWhite);
  DrawPageHeading(context, GetStdMsgParms(HeadingKey()), kMargin, ClientRect().right);
}

void CEditPropertiesDlg::OnInputPanelChanged() {
  // Asks for the panel again whenever it changes, so that it stays up while the dialog is open.
  ShowInputPanel(true);
  Dialog::OnInputPanelChanged();
}

void CEditPropertiesDlg::OnCommand(int command) {
  switch (command) {
    case kPreviousIcon:
    case kNextIcon:
      icons_.Step(command == kNextIcon ? 1 : -1);
      // The input panel stays up, and what is typed next is the name.
      return name_field_.SetFocus();
    case kSave:
      return OnOk();
    case kCancel:
      // While a new collection is being named for a place, cancelling goes back to the place
      // instead of closing the dialog.
      return record_ && !EditsPlace() ? BackToPlace() : OnCancel();
    default:
      return;
  }
}

void CEditPropertiesDlg::OnOk() {
  if (EditsPlace()) {
    StorePlace();
  } else if (!StoreName()) {
    return name_field_.SetFocus();
  }
  EndDialog(kSaved);
}

void CEditPropertiesDlg::OnCollectionChosen() {
  // For the new-entry line this is its caption, which StoreName or BackToPlace replaces later.
  name_ = collections_.GetText();
  if (collections_.Selection() != kNewEntry) return;
  // The one name field now takes the collection's name, so the place's name and note go into the
  // record first; BackToPlace reads the name from there.
  StorePlace();
  name_field_.SetTextQuiet({});
  SetMode(mode_ == Mode::kFavorite ? Mode::kNewCategory : Mode::kNewTrip);
}

void CEditPropertiesDlg::BackToPlace() {
  // Returns to the collection the dialog opened with, even if another was chosen in between.
  collections_.Select(initial_entry_);
  name_ = collections_.GetText();
  name_field_.SetTextQuiet(record_->name);
  SetMode(mode_ == Mode::kNewCategory ? Mode::kFavorite : Mode::kWaypoint);
}

void CEditPropertiesDlg::StorePlace() {
  record_->name = name_field_.GetText();
  record_->note = note_field_.GetText();
}

// Checks the typed name by the rules for its kind and, for a category, saves the icon. False means
// that a message was shown and the dialog stays open.
bool CEditPropertiesDlg::StoreName() {
  const Text& typed = name_field_.GetText();
  if (NamesCategory() ? !IsValidCategoryName(typed) : !IsValidTripName(typed)) {
    ShowPlaceMessage(NamesCategory() ? u"IDS_CATEGORY_BAD_NAME" : u"IDS_TRIP_BAD_NAME", Icon::kWarning);
    name_field_.SetFocus();
    return false;
  }
  name_ = mode_ == Mode::kNewTrip && typed.empty() ? Text(kDefaultTripName) : typed;
  if (name_.empty()) return true;

  const Path folder = GetFavoritesFolder();
  // An edited category's icon goes under kChosenIconName, a new one's under its own name. A new
  // name that already exists keeps the icon it has.
  if (mode_ == Mode::kCategory) icons_.SaveCurrent(CategoryIconPath(folder, kChosenIconName));
  if (mode_ == Mode::kNewCategory && !CategoryExists(name_)) icons_.SaveCurrent(CategoryIconPath(folder, name_));
  return true;
}

}  // namespace wendomarix
