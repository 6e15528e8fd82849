#pragma once

#include "places/common/record_list_dialog.h"
#include "platform/gui/controls/tree_view.h"

namespace wendomarix {

/// The favourites: their categories, with a check box that puts each on the map, and the places of one category.
class CFavoritesDlg : public RecordListDialog {
 public:
  enum class Use {
    kBrowse,           ///< Opens on the categories, and sorts the places by name.
    kPick,             ///< Opens on the categories.
    kNameNewFavorite,  ///< Opens the form on the current category's last place; cancelling it removes that place.
  };

  CFavoritesDlg(Window* parent, NavigationRequest& request, Use use);

 private:
  enum OwnCommand { kCategoriesTab = kFirstOwnCommand, kItemsTab, kEdit, kDelete };

  void CreateViews() override;
  void LayoutViews(const Rect& client) override;
  Window& VisibleView() override;
  std::vector<CommandButton> BarButtons() const override;
  std::vector<MenuItem> ToolsMenu() const override;
  void HandleCommand(int command) override;
  void OnSelectionChanged() override { Info().SetInfo(SelectionText(category_), kInfo); }
  void OnClosed() override;
  void Navigate() override;
  void ShowOnMap() override;
  void Pick() override;

  void ShowCategories();
  void ShowItems();
  /// An empty name stands for the default category.
  void SetCategory(TextView name);
  Text SelectedCategory() const;
  void BuildMyPoiTreeInformation();
  void SaveFavoritesIni();
  void EditCategory();
  void DeleteSelectedCategory();

  void NameNewFavorite();
  /// False when the form was cancelled.
  bool EditFavorite();
  void MoveFavorite(int slot, TextView category);
  void MoveToEnd(int slot);
  void DeleteFavorite();

  Use use_;
  bool categories_shown_;
  Text category_;  ///< The current one.
  std::vector<Text> categories_;
  TreeView tree_;
};

}  // namespace wendomarix
