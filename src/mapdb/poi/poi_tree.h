#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/os/text.h"

namespace wendomarix {

class PoiFile;
class Surface;

/// A node of the POI category tree: a category, or one of the classes of a category that has several.
struct PoiTreeItem {
  int class_index = 0;  ///< 0-based; for a category, that of its first class.
  /// A category's id. For a class its sub-category id, else minus its type id, else 0.
  int id = 0;
  Text name;
  std::shared_ptr<const Surface> icon;  ///< 16 x 16.
  /// Whether the map shows the class. A category with classes is checked when any of them is.
  bool checked = false;
  std::vector<PoiTreeItem> children;  ///< None when the category is a single class.
};

/// The categories. They and their classes stand in the order of the class table; a screen shows them sorted by name.
using PoiTree = std::vector<PoiTreeItem>;

/// `marks` has a byte for each class.
PoiTree BuildPoiTree(const PoiFile& file, std::string_view language, std::span<const std::uint8_t> marks);

/// A byte for each class: 1 when it is checked.
std::vector<std::uint8_t> CollectPoiMarks(const PoiTree& tree);

}  // namespace wendomarix
