/*
 * Shows the categories of favourites as a tree with check boxes and the favourites of one category
 * as a list or on the map, and edits and deletes both. category_ names the category whose records
 * are open or were last used; categories_shown_ and the map's state decide which view is in front.
 * The checked categories live in the tree and in the ini file: SaveFavoritesIni copies them out
 * and BuildMyPoiTreeInformation reads them back, so a save goes before a rebuild.
 */
#include "places/favorites/favorites_dialog.h"

#include <algorithm>

#include "display/map_canvas.h"
#include "foundation/interface/fonts.h"
#include "foundation/settings/folders.h"
#include "places/common/collections.h"
#include "places/common/edit_properties_dialog.h"
#include "places/common/place_messages.h"
#include "places/favorites/category_files.h"
#include "records/name_files.h"

namespace wendomarix {

CFavoritesDlg::CFavoritesDlg(Window* parent, NavigationRequest& request, Use use)
    : RecordListDialog(parent, request, {use == Use::kPick ? PlaceMode::kPicker : PlaceMode::kMain, u"MENU_FAVORITES"},
                       {.coordinate_label_key = u"IDS_ADDRESSBOOK_CAP2", .sorted = use == Use::kBrowse}),
      use_(use),
      categories_shown_(use != Use::kNameNewFavorite) {
  SetCategory(GetCurrentFavoritesCategory());
}

void CFavoritesDlg::CreateViews() {
  RecordListDialog::CreateViews();
  Preview().Markers().Show(Marker::kHand);
  tree_.Create(*this, {}, {.border = true});
  tree_.SetCheckBoxes(true);
  SetMainFont(tree_);
  OpenRecords(CategoryRecordsPath(category_));
  BuildMyPoiTreeInformation();
  // Posted so that the form opens after CreateViews has returned and not in the middle of it.
  if (use_ == Use::kNameNewFavorite) Post([this] { NameNewFavorite(); });
}

void CFavoritesDlg::LayoutViews(const Rect& /*client*/) {
  const bool items_shown = !categories_shown_ && !IsMapShown();
  tree_.Move(BelowStrips(1));
  tree_.SetVisible(categories_shown_);
  Info().SetVisible(!categories_shown_);
  List().Resize(BelowStrips(2));
  List().SetVisible(items_shown);
  Tabs().SetTabs({{u"BTN_TXT_CATEGORIES", kCategoriesTab, categories_shown_ ? TabLook::kActive : TabLook::kLink},
                  {u"BTN_TXT_ITEMS", kItemsTab, items_shown ? TabLook::kActive : TabLook::kLink,
                   IsMapShown() ? CButtonBar::kInert : kItemsTab}});
}

Window& CFavoritesDlg::VisibleView() {
  if (categories_shown_) return tree_;
  return List();
}

std::vector<CommandButton> CFavoritesDlg::BarButtons() const {
  return UsualButtons({.navigate = !categories_shown_, .show = !categories_shown_ && !IsMapShown()});
}

std::vector<MenuItem> CFavoritesDlg::ToolsMenu() const {
  return {{kEdit, GetStdMsgParms(u"IDS_COMMANDBAR_TOOLS_EDIT"), !IsMapShown()},
          {kDelete, GetStdMsgParms(u"BTN_TXT_DELETE"), !IsMapShown()},
          {.command = kSetAsOrigin,
           .text = GetStdMsgParms(u"IDS_SET_AS_ORIGIN"),
           .enabled = !categories_shown_,
           .rule_above = true}};
}

void CFavoritesDlg::HandleCommand(int command) {
  switch (command) {
    case kCategoriesTab:
      return ShowCategories();
    case kItemsTab:
      return ShowItems();
    case kEdit:
      if (categories_shown_) return EditCategory();
      EditFavorite();
      return;
    case kDelete:
      return categories_shown_ ? DeleteSelectedCategory() : DeleteFavorite();
    default:
      return RecordListDialog::HandleCommand(command);
  }
}

void CFavoritesDlg::OnClosed() {
  RecordListDialog::OnClosed();
  SaveFavoritesIni();
  // The layers are loaded from the ini file just written, so the map takes up the boxes checked in
  // this dialog.
  Request().canvas->LoadFavoriteLayers(GetFavoritesFolder(), kFavoritesIniName);
}

void CFavoritesDlg::Navigate() {
  RecordListDialog::Navigate();
  // The base call can end without navigating, so the result is checked before the favourite used
  // goes to the end of the records.
  if (Result() == PlaceResult::kNavigate) MoveToEnd(*SelectedSlot());
}

void CFavoritesDlg::ShowOnMap() {
  if (UseLocatedSelection()) SetMapShown(true);
}

void CFavoritesDlg::Pick() {
  Close(!categories_shown_ && UseLocatedSelection() ? PlaceResult::kPicked : PlaceResult::kClosed);
}

void CFavoritesDlg::ShowCategories() {
  CloseRecords();
  categories_shown_ = true;
  SetMapShown(false);
}

void CFavoritesDlg::ShowItems() {
  // Coming back from the map, the records of category_ are still open and are not read again.
  if (categories_shown_) {
    SetCategory(SelectedCategory());
    SaveFavoritesIni();
    OpenRecords(CategoryRecordsPath(category_));
  }
  categories_shown_ = false;
  SetMapShown(false);
  if (Records().empty()) WarnOfEmptyList();
}

void CFavoritesDlg::SetCategory(TextView name) {
  // With nothing selected SelectedCategory is empty, which lands on the default category here.
  category_ = name.empty() || IsDefaultCategory(name) ? kDefaultCategoryName : name;
}

Text CFavoritesDlg::SelectedCategory() const { return tree_.Selected() ? tree_.Selected()->text : Text(); }

void CFavoritesDlg::BuildMyPoiTreeInformation() {
  std::optional<std::vector<Text>> names = ListCategories();
  if (!names) {
    ShowMessageBox(GetStdMsgParms(u"IDS_CATEGORY_NOT_FOUND"), u"BuildMyPoiTreeInformation Error:", Buttons::kOk,
                   Icon::kError);
    return;
  }
  categories_ = *names;
  // ListCategories puts the default category first and it stays there; categories_ has already
  // taken the names in the folder's order.
  std::sort(names->begin() + 1, names->end(), LessNoCase);

  const std::vector<Text> shown = ReadShownCategories();
  std::vector<TreeItem> items;
  int current = -1;
  for (const Text& name : *names) {
    if (EqualsNoCase(name, category_)) current = static_cast<int>(items.size());
    items.push_back({.text = name,
                     .icon = LoadCategoryIcon(name),
                     .icon_key = kBlack,
                     .checked = std::ranges::any_of(shown, [&](const Text& one) { return EqualsNoCase(one, name); })});
  }
  tree_.SetItems(std::move(items));
  tree_.SelectTopLevel(current);
}

void CFavoritesDlg::SaveFavoritesIni() {
  std::vector<Text> shown;
  for (const TreeItem& item : tree_.Items()) {
    if (item.checked) shown.push_back(item.text);
  }
  WriteFavoritesIni(category_, shown);
}

void CFavoritesDlg::EditCategory() {
  SetCategory(SelectedCategory());
  CEditPropertiesDlg form(CEditPropertiesDlg::Mode::kCategory, category_);
  if (RunChild(form) == CEditPropertiesDlg::kSaved && !form.Name().empty()) {
    const Path icon = CategoryIconPath(GetFavoritesFolder(), CEditPropertiesDlg::kChosenIconName);
    switch (ChangeCategory(category_, form.Name(), icon)) {
      case CategoryChange::kDone:
        // category_ moves on only after a successful change; a taken name or a failure keeps the
        // old one, which the rebuild then selects again.
        SetCategory(form.Name());
        break;
      case CategoryChange::kNameTaken:
        ShowPlaceMessage(u"IDS_NAME_EXIST_CATEGORY", Icon::kError);
        break;
      case CategoryChange::kFailed:
        ReportFailedSave();
        break;
    }
  }
  SaveFavoritesIni();
  BuildMyPoiTreeInformation();
}

void CFavoritesDlg::DeleteSelectedCategory() {
  SetCategory(SelectedCategory());
  if (IsDefaultCategory(category_) || !ConfirmDelete()) return;
  DeleteCategory(category_);
  // Set before the save, or the ini file would name the deleted category as the current one.
  SetCategory(kDefaultCategoryName);
  SaveFavoritesIni();
  BuildMyPoiTreeInformation();
}

void CFavoritesDlg::NameNewFavorite() {
  // The list is sorted only for browsing, so in this use its last row is the last record.
  List().SelectLast();
  const std::optional<int> slot = RequireSelection();
  if (!slot || EditFavorite()) return FocusView();
  // A false EditFavorite has moved nothing, so the slot still points at the new record, which a
  // cancelled form takes away again.
  Records().erase(Records().begin() + *slot);
  Close(PlaceResult::kClosed);
}

bool CFavoritesDlg::EditFavorite() {
  const std::optional<int> slot = RequireSelection();
  if (!slot) return false;
  CEditPropertiesDlg form(CEditPropertiesDlg::Mode::kFavorite, Records()[*slot], category_, categories_);
  const bool saved = RunChild(form) == CEditPropertiesDlg::kSaved;
  // Even a cancelled form may have changed the name.
  FillList();
  List().SelectId(*slot);
  if (!saved) return false;
  if (EqualsNoCase(form.Name(), category_)) {
    SaveRecords();
  } else {
    MoveFavorite(*slot, form.Name().empty() ? kDefaultCategoryName : form.Name());
  }
  return true;
}

void CFavoritesDlg::MoveFavorite(int slot, TextView category) {
  // An empty name from the form becomes the default category, so the target can be the one already
  // open; the record then only changes its place.
  if (EqualsNoCase(category, category_)) {
    MoveToEnd(slot);
  } else if (AppendAddressRecord(Records()[slot], CategoryRecordsPath(category))) {
    // Erased only after the copy is written, so a failure loses no record.
    Records().erase(Records().begin() + slot);
  } else {
    return ReportFailedSave();
  }
  SetCategory(category);
  SaveFavoritesIni();
  OpenRecords(CategoryRecordsPath(category_));
  BuildMyPoiTreeInformation();
}

void CFavoritesDlg::MoveToEnd(int slot) {
  const auto place = Records().begin() + slot;
  // Slot 1 of A B C D gives A D C B by the swap and A C D B by the rotation; both put B last, but
  // only the rotation keeps the others in order.
  if (Records().size() == kMaxAddressRecords) {
    std::swap(*place, Records().back());
  } else {
    std::rotate(place, place + 1, Records().end());
  }
}

void CFavoritesDlg::DeleteFavorite() {
  const std::optional<int> slot = RequireSelection();
  if (!slot || !ConfirmDelete()) return;
  Records().erase(Records().begin() + *slot);
  // Slots after the erased one drop by one, so the rows must be filled anew before their ids are
  // used.
  FillList();
}

}  // namespace wendomarix
