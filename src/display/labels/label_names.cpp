/*
 * Turns the index of a label anchor into a position in the name pool and the text found there.
 * Roads go through their link and its streets, unless the page is simplified; other objects read a
 * packed number from the page. The page and the view are held by reference and must outlive the
 * object.
 */
#include "display/labels/label_names.h"

#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

/// From further away a road with several names shows its last one, which is its number.
constexpr std::uint32_t kLargestZoomForFirstName = 1000;

}  // namespace

LabelNames::LabelNames(const MapList& map, const PageDesc& page, const PictureView& view)
    : names_(map.Names()), page_(page), view_(view) {
  if (page.kind == PageKind::kLinks && !view.IsSimplified(page)) first_link_ = map.GetGlobalLinkNumber({&page, 0});
}

std::optional<LabelName> LabelNames::Find(int index) const {
  const bool is_road = page_.kind == PageKind::kLinks;
  const int position = is_road ? RoadNamePosition(index) : ObjectNamePosition(index);
  const std::string_view text = names_.PoolText(position);
  if (text.empty() || (is_road && (text.starts_with("Entr") || text.starts_with("Exit")))) return std::nullopt;
  return LabelName{position, text};
}

int LabelNames::RoadNamePosition(int index) const {
  // On a simplified page the index already is the pool position.
  if (view_.IsSimplified(page_)) return index;
  // The sum is formed in 64 bits, so a large index cannot overflow before it is compared with the
  // link count.
  const std::int64_t link = std::int64_t{first_link_} + index;
  if (first_link_ < 0 || link >= names_.GetLinkCount()) return 0;
  const std::vector<int> streets = names_.GetLinkNameIds(static_cast<int>(link));
  if (streets.empty()) return 0;
  return names_.GetStreetNameId(view_.zoom <= kLargestZoomForFirstName ? streets.front() : streets.back());
}

int LabelNames::ObjectNamePosition(int index) const {
  using namespace map_format;
  // The number is split into a high byte and a low 16-bit part: 1 and 2 give 65538.
  const int value = MakeLong24(page_.names_high.U8(index * object_name::kHighSize),
                               page_.names_low.U16(index * object_name::kLowSize));
  // For a city the number names an area, which takes one more lookup to reach the pool.
  return page_.kind == PageKind::kCities ? names_.GetAreaNameId(AreaKind::kCity, value) : value;
}

}  // namespace wendomarix
