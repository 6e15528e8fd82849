#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mapdb/poi/poi_class.h"
#include "mapdb/poi/poi_level.h"
#include "mapdb/poi/poi_names.h"
#include "platform/os/file.h"
#include "platform/os/path.h"

namespace wendomarix {

/// A POI file, mapped and checked once for all the databases that attach it.
class PoiFile {
 public:
  /// Shares the file when it is open already. Null when it is missing or too many are open, and after a message when
  /// it is damaged or does not belong to the map file beside it.
  static std::shared_ptr<const PoiFile> PoiOpen(const Path& path);

  const Path& GetPath() const { return path_; }
  bool HasLanguage(std::string_view code) const;
  const PoiLevel& Categories() const { return categories_; }
  const PoiLevel& SubCategories() const { return sub_categories_; }
  const PoiLevel& Types() const { return types_; }
  /// Sorted by category.
  std::span<const PoiClass> Classes() const { return classes_; }

  /// Empty for a point without a record.
  PoiNameRecord NameRecord(const PoiClass& poi_class, int point) const;
  /// The name of the class's sub-category, or else of its type.
  Text KindName(const PoiClass& poi_class, std::string_view language) const;

 private:
  /// The end of the message about the first problem.
  std::optional<TextView> Load();
  bool ReadTables();

  Path path_;
  MappedFile file_;
  ByteView languages_;
  PoiLevel categories_;
  PoiLevel sub_categories_;
  PoiLevel types_;
  PoiDictionary dictionary_;
  ByteView coded_names_;
  std::vector<PoiClass> classes_;
};

}  // namespace wendomarix
