/*
 * Turns the database's classes into sorted tree items and reads the user's choice and ticks back
 * out of them. Fill numbers the items by their place in classes_, and SelectedQuery and
 * MarkedClasses use that number to get from a sorted item to its entry. Ticks change in the items
 * alone, so classes_ keeps the marks it was filled with.
 */
#include "places/poi/poi_category_tree.h"

#include <algorithm>

namespace wendomarix {
namespace {

std::vector<TreeItem> MakeItems(const PoiTree& classes) {
  std::vector<TreeItem> items;
  for (const PoiTreeItem& entry : classes) {
    // The size before the push is the entry's index in `classes`. Sorting comes after numbering,
    // so the index still leads to the right entry.
    items.push_back({.text = entry.name,
                     .icon = entry.icon ? *entry.icon : Surface(),
                     .data = static_cast<int>(items.size()),
                     .checked = entry.checked,
                     .children = MakeItems(entry.children)});
  }
  std::ranges::stable_sort(items, LessNoCase, &TreeItem::text);
  return items;
}

void CopyMarks(std::span<const TreeItem> items, PoiTree& classes) {
  for (const TreeItem& item : items) {
    classes[item.data].checked = item.checked;
    CopyMarks(item.children, classes[item.data].children);
  }
}

}  // namespace

void PoiCategoryTree::Fill(PoiTree classes) {
  classes_ = std::move(classes);
  on_check = [this](const TreeItem& item) { SynchroniseMarks(item); };
  SetCheckBoxes(true);
  SetItems(MakeItems(classes_));
}

std::optional<PoiQuery> PoiCategoryTree::SelectedQuery() const {
  if (!Selected()) return std::nullopt;
  if (!SelectedParent()) return PoiQuery{.category = classes_[Selected()->data].id};
  const PoiTreeItem& category = classes_[SelectedParent()->data];
  // The sign of a child's id says which field it fills: 7 gives sub_category 7 and type 0, and -7
  // gives sub_category 0 and type 7.
  const int id = category.children[Selected()->data].id;
  return PoiQuery{.category = category.id, .sub_category = std::max(id, 0), .type = std::max(-id, 0)};
}

const Surface* PoiCategoryTree::SelectedIcon() const { return Selected() ? &Selected()->icon : nullptr; }

PoiTree PoiCategoryTree::MarkedClasses() const {
  PoiTree classes = classes_;
  CopyMarks(Items(), classes);
  return classes;
}

void PoiCategoryTree::SynchroniseMarks(const TreeItem& toggled) {
  for (TreeItem& category : Items()) {
    // Items are told apart by address, so `toggled` must be the tree's own item. A toggled child
    // matches no category here, and its category is then ticked if at least one child is.
    if (&category == &toggled) {
      for (TreeItem& child : category.children) child.checked = category.checked;
    } else if (!category.children.empty()) {
      category.checked = std::ranges::any_of(category.children, &TreeItem::checked);
    }
  }
}

}  // namespace wendomarix
