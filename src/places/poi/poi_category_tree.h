#pragma once

#include "mapdb/poi/poi_database.h"
#include "platform/gui/controls/tree_view.h"

namespace wendomarix {

/// The categories of a map's points of interest and their classes, by name. The selected one is what gets searched, and
/// the ticked ones are what the map shows.
class PoiCategoryTree : public TreeView {
 public:
  void Fill(PoiTree classes);

  /// Without a centre and a radius.
  std::optional<PoiQuery> SelectedQuery() const;
  /// Null without a selection.
  const Surface* SelectedIcon() const;
  /// In the order that they came in, with the marks as they are now.
  PoiTree MarkedClasses() const;

 private:
  void SynchroniseMarks(const TreeItem& toggled);

  PoiTree classes_;  ///< An item's data is its index here, or among its category's children.
};

}  // namespace wendomarix
