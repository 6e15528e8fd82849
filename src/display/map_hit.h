#pragma once

#include "platform/os/path.h"
#include "records/geo_point.h"

namespace wendomarix {

/// What lies under a tap.
struct MapHit {
  enum class Kind { kMapPoint = 1, kPoi = 2, kFavorite = 3 };

  Kind kind = Kind::kMapPoint;
  GeoPoint position;    ///< Of the point that the icon stands for, when one was hit.
  int id = 0;           ///< A POI's class index, or `kFirstFavoriteClass` plus a favourite's layer.
  int number = 0;       ///< A POI's 1-based point number, or a favourite's 0-based position in its file.
  Path favorites_file;  ///< That file.
};

enum class HitTargets { kMapOnly, kIconsAndMap };

}  // namespace wendomarix
