/*
 * Answers questions about the points of one POI file, and depends throughout on the `file_` that
 * `Attach` opens and `Detach` drops. `Search` keeps its hits in `results_` and hands out 1-based
 * numbers, which the result getters resolve until the next `Search` or `Detach`. `GetPoisInBox`
 * and `GetPoiInfo` leave that list alone and name a point by class index and 1-based point number.
 * The marks of the visible classes travel separately, from "POI.INI" into the category tree and
 * back.
 */
#include "mapdb/poi/poi_database.h"

#include <algorithm>
#include <cstdlib>

#include "mapdb/format/poi_format.h"
#include "mapdb/map_host.h"
#include "mapdb/map_list.h"
#include "mapdb/poi/poi_file.h"
#include "mapdb/poi/poi_texts.h"

namespace wendomarix {
namespace {

// The name is fixed and only the folder varies, so POI files in one folder share their marks.
Path PoiIniPath(const PoiFile& file) { return file.GetPath().parent_path() / "POI.INI"; }

// A half side of 0 or less stands for no limit, so the box then spans from {0, 0} to `kNoExtent`.
DotBox SquareAround(DotPoint centre, int half_side) {
  return half_side > 0 ? DotBox::Around(centre, half_side, kNoExtent) : DotBox::Spanning({0, 0}, kNoExtent);
}

/// Whether a point of the square around the centre is left when its corners are cut, which comes close to a circle.
bool IsInOctagon(DotPoint point, DotPoint centre, std::int64_t radius) {
  // With a radius of 100 the two offsets may add up to 150: (100, 50) is kept, the corner (100,
  // 100) is not. The sums are 64-bit because the difference of two int coordinates can overflow an
  // int.
  return radius <= 0 ||
         std::abs(std::int64_t{point.x} - centre.x) + std::abs(std::int64_t{point.y} - centre.y) <= radius + radius / 2;
}

/// The first run of classes that the query names.
IndexRange SelectClasses(std::span<const PoiClass> classes, const PoiQuery& query) {
  const auto matches = [&](const PoiClass& poi_class) {
    return poi_class.Category() == query.category &&
           (query.sub_category < 0 ||
            (poi_class.SubCategory() == query.sub_category && poi_class.Type() == query.type));
  };
  // Both ends are inclusive: matches at 2 and 3 give {2, 3}. Without a match both searches stop at
  // the end, so five classes give {5, 4}, which a loop up to `last` takes as empty.
  const auto first = std::ranges::find_if(classes, matches);
  return {first - classes.begin(), std::find_if_not(first, classes.end(), matches) - classes.begin() - 1};
}

}  // namespace

CPoiDatabase::~CPoiDatabase() { Detach(); }

// Detaches first, so that no hit of the old file is looked up in the new one. `SetLanguage` with
// an empty code fails only when nothing is attached, so its answer tells whether the opening
// succeeded.
bool CPoiDatabase::Attach(const Path& path) {
  Detach();
  file_ = PoiFile::PoiOpen(path);
  return SetLanguage({});
}

void CPoiDatabase::Detach() {
  file_.reset();
  // Without hits `FindResult` gives null, which is why the result getters can use `file_` without
  // asking `IsAttached`.
  results_.clear();
  FreeDefaultPoiIcon();
}

bool CPoiDatabase::SetLanguage(TextView code) {
  if (!IsAttached()) return false;
  // Set before the code is checked, so a code that the file lacks ends in the default language and
  // not in the previous one.
  language_ = poi_format::kDefaultLanguage;
  if (code.empty()) return true;
  // Only the leading letters count, so "GERMAN" chooses "GER".
  const TextView letters = code.substr(0, poi_format::kLanguageCodeSize);
  const std::string wanted(letters.begin(), letters.end());
  if (!file_->HasLanguage(wanted)) return false;
  language_ = wanted;
  return true;
}

// The empty span for a detached database makes `GetClassCount` 0. The loops and index checks of
// the other methods rely on that to stay away from a null `file_`.
std::span<const PoiClass> CPoiDatabase::Classes() const {
  return IsAttached() ? file_->Classes() : std::span<const PoiClass>();
}

int CPoiDatabase::GetClassCount() const { return static_cast<int>(Classes().size()); }

std::vector<PoiClassInfo> CPoiDatabase::ListClasses() const {
  std::vector<PoiClassInfo> list;
  for (const PoiClass& poi_class : Classes()) {
    list.push_back({poi_class.Category(), poi_class.SubCategory(), poi_class.Type(),
                    file_->Categories().Name(poi_class.Category(), language_), file_->KindName(poi_class, language_)});
  }
  return list;
}

std::shared_ptr<const Surface> CPoiDatabase::GetClassIcon(int class_index) const {
  if (class_index < 0 || class_index >= GetClassCount()) return nullptr;
  const PoiClass& poi_class = Classes()[class_index];
  // A level gives null for id 0 as well as for an id without a picture, so both cases fall through
  // to the next level.
  if (auto icon = file_->SubCategories().GetIcon(poi_class.SubCategory())) return icon;
  if (auto icon = file_->Types().GetIcon(poi_class.Type())) return icon;
  if (auto icon = file_->Categories().GetIcon(poi_class.Category())) return icon;
  return GetDefaultPoiIcon();
}

std::vector<std::uint8_t> CPoiDatabase::LoadPoiIni() const {
  const std::optional<Bytes> marks = IsAttached() ? ReadWholeFile(PoiIniPath(*file_)) : std::nullopt;
  // Marks belong to classes by position, so a file of another size is dropped whole: 39 bytes for
  // 40 classes give 40 zeros. `BuildPoiTree` indexes the marks unchecked and needs exactly this
  // size.
  return marks && marks->size() == Classes().size() ? *marks : Bytes(Classes().size());
}

PoiTree CPoiDatabase::FillCategoryTree() const {
  return IsAttached() ? BuildPoiTree(*file_, language_, LoadPoiIni()) : PoiTree();
}

void CPoiDatabase::SavePoiIni(const PoiTree& tree) const {
  if (IsAttached() && !tree.empty()) ReplaceFile(PoiIniPath(*file_), CollectPoiMarks(tree));
}

// Walks the selected classes, takes the points in the square, cuts its corners and adds one row
// for each name. The hit and the row are pushed together, so that the row's number leads back to
// its hit.
std::vector<PoiResult> CPoiDatabase::Search(const PoiQuery& query, const MapList& map) {
  results_.clear();
  std::vector<PoiResult> rows;
  const IndexRange selected = SelectClasses(Classes(), query);
  for (int index = static_cast<int>(selected.first); index <= selected.last; ++index) {
    const PoiClass& poi_class = Classes()[index];
    poi_class.ForEachPointIn(SquareAround(query.centre, query.radius_dots), [&](int point, DotPoint position) {
      if (!IsInOctagon(position, query.centre, query.radius_dots)) return true;
      for (Text& name : PoiResultNames(file_->NameRecord(poi_class, point), poi_class.LinkOf(point), map)) {
        // The point number stays 0-based here, as `NameRecord` and `LinkOf` take it. A point with
        // two names fills two entries with the same position.
        results_.push_back({index, point, position});
        // Taken after the push, so the first row gets number 1 for `results_[0]`.
        rows.push_back({static_cast<int>(results_.size()), std::move(name)});
      }
      return true;
    });
  }
  return rows;
}

// Reorders only the rows. Each carries its number, so lookups in `results_` still work, and rows
// with equal names keep their order.
void CPoiDatabase::SortByName(std::span<PoiResult> results) {
  std::ranges::stable_sort(results, LessNoCase, &PoiResult::name);
}

void CPoiDatabase::SortByDistance(std::span<PoiResult> results, DotPoint centre) const {
  std::ranges::stable_sort(results, {}, [&](const PoiResult& result) {
    // A number without a hit counts as lying at the centre, so that the sort needs no special
    // case.
    return static_cast<std::int64_t>(Distance(GetResultPoint(result.number).value_or(centre), centre));
  });
}

const PoiHit* CPoiDatabase::FindResult(int number) const {
  return number >= 1 && number <= std::ssize(results_) ? &results_[number - 1] : nullptr;
}

std::optional<DotPoint> CPoiDatabase::GetResultPoint(int number) const {
  const PoiHit* hit = FindResult(number);
  return hit ? std::optional(hit->position) : std::nullopt;
}

Text CPoiDatabase::GetResultText(int number) const {
  const PoiHit* hit = FindResult(number);
  return hit ? PoiDetailLine(file_->NameRecord(Classes()[hit->class_index], hit->point_number)) : Text();
}

Text CPoiDatabase::GetPoiDescription(int number, const MapList& map) const {
  const PoiHit* hit = FindResult(number);
  if (!hit) return {};
  const PoiClass& poi_class = Classes()[hit->class_index];
  return DescribePoi(file_->NameRecord(poi_class, hit->point_number), poi_class.LinkOf(hit->point_number), map);
}

std::vector<PoiHit> CPoiDatabase::GetPoisInBox(DotPoint centre, int half_side, int maximum,
                                               std::span<const std::uint8_t> visibility) const {
  std::vector<PoiHit> hits;
  const auto has_room = [&] { return std::ssize(hits) < maximum; };
  // A class beyond the end of `visibility` counts as hidden. Testing `has_room` here too gives an
  // empty list for a `maximum` of 0.
  for (int index = 0; index < GetClassCount() && index < std::ssize(visibility) && has_room(); ++index) {
    if (visibility[index] == 0) continue;
    Classes()[index].ForEachPointIn(SquareAround(centre, half_side), [&](int point, DotPoint position) {
      // Point 0 is reported as 1, and `GetPoiInfo` subtracts the 1 again. A hit from `Search` must
      // not be passed there unchanged.
      hits.push_back({index, point + 1, position});
      return has_room();
    });
  }
  return hits;
}

std::optional<PoiInfo> CPoiDatabase::GetPoiInfo(int class_index, int point_number, const MapList& map) const {
  if (class_index < 0 || class_index >= GetClassCount() || point_number < 1) return std::nullopt;
  const PoiClass& poi_class = Classes()[class_index];
  const int point = point_number - 1;
  const std::optional<DotPoint> dots = poi_class.PositionOf(point);
  if (!dots) return std::nullopt;
  // A point that the map reports as outside gives no information at all, even when it has a name
  // record.
  const auto [position, inside] = map.DotToDeg(*dots);
  if (!inside) return std::nullopt;

  const PoiNameRecord record = file_->NameRecord(poi_class, point);
  // The road is looked up only without an address, so `street` and `city` stay empty beside one.
  const PoiRoad road = record.address.empty() ? FindPoiRoad(poi_class.LinkOf(point), map) : PoiRoad();
  return PoiInfo{.position = position,
                 .names = JoinPoiNames(record, u" "),
                 .address = record.address,
                 .address_prefix = record.address_prefix,
                 .street = road.street,
                 .city = road.city,
                 .detail = record.detail,
                 .category = file_->Categories().Name(poi_class.Category(), language_),
                 .kind = file_->KindName(poi_class, language_)};
}

}  // namespace wendomarix
