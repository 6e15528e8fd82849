/*
 * Joins favourites and POIs into one kind of hit and looks up the icon, size and description of
 * each. `AttachPoiDatabase` has to run first, since its class flags decide whether `Collect`
 * returns anything. After that the class number of a hit tells whether the favourite layers or the
 * class icons answer.
 */
#include "display/icons/icon_source.h"

#include <algorithm>
#include <limits>

#include "display/view/picture_view.h"

namespace wendomarix {

std::optional<PlacedIcon> FindPlacedIcon(std::span<const PlacedIcon> icons, Point pixel) {
  const auto icon = std::ranges::find_if(icons, [pixel](const auto& placed) { return Touches(placed.box, pixel); });
  if (icon == icons.end()) return std::nullopt;
  return *icon;
}

void IconSource::AttachPoiDatabase(CPoiDatabase* database) {
  database_ = database;
  class_visible_ = database ? database->LoadPoiIni() : std::vector<std::uint8_t>();
  class_icons_.clear();
  for (int index = 0; index < std::ssize(class_visible_); ++index) {
    // Hidden classes get a null entry, so that a class number indexes both vectors alike.
    class_icons_.push_back(class_visible_[index] ? database->GetClassIcon(index) : nullptr);
  }
}

std::vector<PoiHit> IconSource::Collect(DotPoint centre, int half_side) const {
  // This also covers a missing database, which leaves the flags empty, so `database_` is not null
  // below.
  if (!HasIcons()) return {};
  constexpr int kAll = std::numeric_limits<int>::max();
  std::vector<PoiHit> hits = favorites_.QueryWindow(centre, half_side, kAll);
  const std::vector<PoiHit> pois = database_->GetPoisInBox(centre, half_side, kAll, class_visible_);
  hits.insert(hits.end(), pois.begin(), pois.end());
  return hits;
}

const Surface* IconSource::IconOf(const PoiHit& hit) const {
  if (IsFavorite(hit)) return favorites_.GetIcon(FavoriteSlot(hit));
  return hit.class_index < std::ssize(class_icons_) ? class_icons_[hit.class_index].get() : nullptr;
}

Size IconSource::IconSize(const PoiHit& hit) const {
  // A favourite must still have its layer here, because the icon pointer is followed without a
  // test.
  return IsFavorite(hit) ? IconOf(hit)->GetSize() : Size{kPoiIconSide, kPoiIconSide};
}

MapHit IconSource::DescribeHit(const std::optional<PlacedIcon>& icon, GeoPoint position) const {
  if (!icon) return {.position = position};
  const PoiHit& hit = icon->hit;
  // For a POI the slot comes out negative, as in 5 - 0x1000000, and `GetDatPath` answers that with
  // an empty path.
  return {IsFavorite(hit) ? MapHit::Kind::kFavorite : MapHit::Kind::kPoi, position, hit.class_index, hit.point_number,
          favorites_.GetDatPath(FavoriteSlot(hit))};
}

}  // namespace wendomarix
