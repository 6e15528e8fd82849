#pragma once

#include <optional>

#include "platform/os/text.h"

// How one place dialog has another choose a place. Each runs as the opener's child, on the opener's request.

namespace wendomarix {

class PlaceDialog;

/// True when a place was chosen, which is then the request's destination. The map view is the opener's to save.
bool PickAddress(PlaceDialog& opener);
bool PickPoi(PlaceDialog& opener);
bool PickFavorite(PlaceDialog& opener);
bool PickRecent(PlaceDialog& opener);

/// A street of a city.
struct PickedRoad {
  int city_id = 0;
  int street_id = 0;
  Text name;  ///< "City,Street".
};

std::optional<PickedRoad> PickRoad(PlaceDialog& opener);

}  // namespace wendomarix
