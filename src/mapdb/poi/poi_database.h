#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/poi/poi_tree.h"
#include "platform/os/path.h"
#include "platform/os/text.h"
#include "records/geo_point.h"

namespace wendomarix {

class MapList;
class PoiClass;
class PoiFile;
class Surface;

/// One point of interest.
struct PoiHit {
  int class_index = 0;   ///< 0-based.
  int point_number = 0;  ///< Within the class: 0-based in a search's results, 1-based from `GetPoisInBox`.
  DotPoint position;

  bool operator==(const PoiHit&) const = default;
};

struct PoiQuery {
  static constexpr int kWholeCategory = -1;

  int category = 0;
  int sub_category = kWholeCategory;
  int type = 0;  ///< Not looked at for a whole category.
  DotPoint centre = {};
  int radius_dots = 0;  ///< Of an octagon; 0 for the whole map.

  bool operator==(const PoiQuery&) const = default;
};

/// A row of a search's results.
struct PoiResult {
  int number = 0;  ///< 1-based; names the result until the next search.
  Text name;       ///< With its address or street.
};

/// All that is known about one point.
struct PoiInfo {
  GeoPoint position;
  Text names;
  Text address;         ///< A complete line.
  Text address_prefix;  ///< Goes in front of `street`.
  Text street;          ///< Only without an address.
  Text city;            ///< Only with a street.
  Text detail;
  Text category;
  Text kind;  ///< The sub-category, else the type.
};

struct PoiClassInfo {
  int category = 0;
  int sub_category = 0;
  int type = 0;
  Text category_name;
  Text kind_name;  ///< Of the sub-category, else of the type.
};

/// The points of interest of one map. While it is detached it has no classes.
class CPoiDatabase {
 public:
  CPoiDatabase() = default;
  CPoiDatabase(const CPoiDatabase&) = delete;
  CPoiDatabase& operator=(const CPoiDatabase&) = delete;
  ~CPoiDatabase();

  /// A missing file fails silently, a damaged one or one of another map with a message. The language becomes "ENG".
  bool Attach(const Path& path);
  void Detach();
  bool IsAttached() const { return file_ != nullptr; }

  /// Chooses the language of the category names by its three-letter code. One that the file lacks gives false and
  /// "ENG".
  bool SetLanguage(TextView code);

  int GetClassCount() const;
  std::vector<PoiClassInfo> ListClasses() const;
  /// Of the sub-category, else the type, else the category, else the default icon. Null for a class out of range.
  std::shared_ptr<const Surface> GetClassIcon(int class_index) const;

  /// One byte for each class, not 0 when the map shows it. Without a "POI.INI" of that size all are hidden.
  std::vector<std::uint8_t> LoadPoiIni() const;
  /// With the marks of "POI.INI". Empty without classes.
  PoiTree FillCategoryTree() const;
  /// Writes the marks of a tree from `FillCategoryTree`. An empty tree leaves the file alone.
  void SavePoiIni(const PoiTree& tree) const;

  /// One result for each name of each point found.
  std::vector<PoiResult> Search(const PoiQuery& query, const MapList& map);
  static void SortByName(std::span<PoiResult> results);
  void SortByDistance(std::span<PoiResult> results, DotPoint centre) const;
  std::optional<DotPoint> GetResultPoint(int number) const;
  /// The labelled detail of a result, such as its telephone number; empty when it has none.
  Text GetResultText(int number) const;
  /// The lines of the information popup.
  Text GetPoiDescription(int number, const MapList& map) const;

  /// The first `maximum` points of the visible classes in a square; a `half_side` of 0 takes the whole map.
  std::vector<PoiHit> GetPoisInBox(DotPoint centre, int half_side, int maximum,
                                   std::span<const std::uint8_t> visibility) const;
  /// Takes the 1-based point number of `GetPoisInBox`.
  std::optional<PoiInfo> GetPoiInfo(int class_index, int point_number, const MapList& map) const;

 private:
  std::span<const PoiClass> Classes() const;
  const PoiHit* FindResult(int number) const;

  std::shared_ptr<const PoiFile> file_;
  std::string language_;
  std::vector<PoiHit> results_;
};

}  // namespace wendomarix
