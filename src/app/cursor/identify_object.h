#pragma once

#include "app/display_mode.h"
#include "guidance/navigation_request.h"

namespace wendomarix {

/// The `AddressRecord::kind` of a favourite that was tapped on the map.
inline constexpr TextView kTappedFavoriteKind = u"View_Fav";

struct MapObjectAtTap {
  NavigationRequest request;  ///< The source's, with the object as its destination.
  Point anchor;               ///< Where the object lies in the view.
};

/// The POI or favourite under a tap on the view, else the nearest road. Nothing when that is not on the screen.
std::optional<MapObjectAtTap> IdentifyMapObject(DisplayMode mode, const NavigationRequest& source, Point tap);

}  // namespace wendomarix
