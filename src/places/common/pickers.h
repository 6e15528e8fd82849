#pragma once

#include <functional>
#include <optional>

#include "platform/os/text.h"

// How one place dialog has another choose a place. Each runs as the opener's child, on the opener's request.

namespace wendomarix {

class Dialog;
class PlaceDialog;
enum class PlaceResult;
struct NavigationRequest;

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

/// Adds the request's destination to the current category and has `run_modal` open the favourites, for the user to name
/// it. Gives their result; or nothing, after telling why, when the place was not stored.
std::optional<PlaceResult> AddFavorite(NavigationRequest& request, const std::function<void(Dialog&)>& run_modal);

}  // namespace wendomarix
