/*
 * Turns the flat class table and its marks into a tree of categories, and such a tree back into
 * marks. Both directions go through the classes in table order, so byte n belongs to class n again
 * after a round trip. The tree itself must therefore not be sorted or thinned out in between.
 */
#include "mapdb/poi/poi_tree.h"

#include "mapdb/format/poi_format.h"
#include "mapdb/map_host.h"
#include "mapdb/poi/poi_file.h"

namespace wendomarix {
namespace {

PoiTreeItem MakeCategoryItem(const PoiFile& file, int class_index, std::string_view language) {
  const int id = file.Classes()[class_index].Category();
  const std::shared_ptr<const Surface> icon = file.Categories().GetIcon(id);
  return {class_index, id, file.Categories().Name(id, language), icon ? icon : GetDefaultPoiIcon()};
}

/// Without an icon when its sub-category or type has none.
PoiTreeItem MakeClassItem(const PoiFile& file, int class_index, std::string_view language) {
  const PoiClass& poi_class = file.Classes()[class_index];
  if (const int id = poi_class.SubCategory(); id != 0) {
    return {class_index, id, file.SubCategories().Name(id, language), file.SubCategories().GetIcon(id)};
  }
  const int type = poi_class.Type();
  // Type 5 gets id -5, which keeps it apart from sub-category 5. Type 0 borrows the name of
  // `kOtherType` but gets no icon, so `BuildPoiTree` gives it the category's.
  return {class_index, -type, file.Types().Name(type != 0 ? type : poi_format::kOtherType, language),
          file.Types().GetIcon(type)};
}

}  // namespace

PoiTree BuildPoiTree(const PoiFile& file, std::string_view language, std::span<const std::uint8_t> marks) {
  PoiTree tree;
  for (int index = 0; index < std::ssize(file.Classes()); ++index) {
    // Compares with the last category only, which is enough because the classes are sorted by
    // category.
    if (tree.empty() || tree.back().id != file.Classes()[index].Category()) {
      tree.push_back(MakeCategoryItem(file, index, language));
    }
    PoiTreeItem& category = tree.back();
    PoiTreeItem item = MakeClassItem(file, index, language);
    if (!item.icon) item.icon = category.icon;
    item.checked = marks[index] != 0;
    category.checked |= item.checked;
    category.children.push_back(std::move(item));
  }
  for (PoiTreeItem& category : tree) {
    // A lone class is folded into its category, whose `checked` then equals the mark of that
    // class. This has to wait until all classes are placed, since only then are the numbers of
    // children final.
    if (category.children.size() == 1) category.children.clear();
  }
  return tree;
}

std::vector<std::uint8_t> CollectPoiMarks(const PoiTree& tree) {
  std::vector<std::uint8_t> marks;
  for (const PoiTreeItem& category : tree) {
    // A category without children stands for one class. With children its own `checked` is only a
    // summary and is left out, so a single class and a group of three give 4 bytes.
    if (category.children.empty()) marks.push_back(category.checked);
    for (const PoiTreeItem& item : category.children) marks.push_back(item.checked);
  }
  return marks;
}

}  // namespace wendomarix
