#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "display/icons/favorite_layers.h"
#include "display/map_hit.h"
#include "mapdb/poi/poi_database.h"

namespace wendomarix {

/// An icon that the picture shows.
struct PlacedIcon {
  Point anchor;  ///< The pixel of the point itself.
  Rect box;      ///< A tap on its right or bottom edge still hits it.
  PoiHit hit;
};

/// The first of them whose box holds the pixel.
std::optional<PlacedIcon> FindPlacedIcon(std::span<const PlacedIcon> icons, Point pixel);

/// The points that get an icon on the map: the shown favourites, and the POIs of the classes that are switched on.
class IconSource {
 public:
  /// The side of a POI's icon in pixels. A favourite's icon may have any size.
  static constexpr int kPoiIconSide = 16;

  /// Binds a database, or none, and reads which of its classes are switched on. The caller keeps it alive.
  void AttachPoiDatabase(CPoiDatabase* database);
  CPoiDatabase* GetPoiDatabase() const { return database_; }

  CFavoriteLayerSet& Favorites() { return favorites_; }
  const CFavoriteLayerSet& Favorites() const { return favorites_; }

  /// Without a database of at least one class there are no icons at all, not even of favourites.
  bool HasIcons() const { return !class_visible_.empty(); }

  /// All in the square around `centre`: the favourites first, then the POIs class by class.
  std::vector<PoiHit> Collect(DotPoint centre, int half_side) const;
  /// Null when it has none.
  const Surface* IconOf(const PoiHit& hit) const;
  /// Of a point that has an icon.
  Size IconSize(const PoiHit& hit) const;
  /// What a tap at that position has found: the icon, or else the bare map.
  MapHit DescribeHit(const std::optional<PlacedIcon>& icon, GeoPoint position) const;

 private:
  CPoiDatabase* database_ = nullptr;
  std::vector<std::uint8_t> class_visible_;
  std::vector<std::shared_ptr<const Surface>> class_icons_;  ///< Of the visible classes.
  CFavoriteLayerSet favorites_;
};

}  // namespace wendomarix
