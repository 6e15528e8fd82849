#include "mapbuild/content/city_finder.h"

#include <cmath>

namespace wendomarix::mapbuild {
namespace {

constexpr int kMunicipalityCellMetres = 2000;
constexpr int kPlaceReachMetres = 8000;

bool IsMunicipality(const Tags& tags) {
  return tags.Matches("boundary=administrative") && tags.Matches("admin_level=8") && tags.Matches("name=*");
}

}  // namespace

CityFinder::CityFinder(const ProjectedSource& source, const Scenery& scenery)
    : municipality_index_(kMunicipalityCellMetres), place_index_(kPlaceReachMetres) {
  source.ForEachArea(IsMunicipality, [this](const Tags& tags, const Polygon& polygon) {
    municipality_index_.Add(static_cast<int>(municipalities_.size()), BoxOf(polygon));
    municipalities_.push_back({tags.Get("name"), Region(polygon)});
  });
  for (const auto& [layer, labels] : scenery.labels) {
    if (IsCityLayer(layer)) places_.insert(places_.end(), labels.begin(), labels.end());
  }
  for (int i = 0; i < std::ssize(places_); ++i) place_index_.Add(i, places_[i].position);
}

std::optional<std::string_view> CityFinder::CityAt(DotPoint point) const {
  const auto to_municipality = [&](int i) { return municipalities_[i].region.Contains(point) ? 0 : INFINITY; };
  if (const auto found = municipality_index_.Nearest(point, to_municipality)) return municipalities_[*found].name;
  const auto to_place = [&](int i) { return Distance(point, places_[i].position); };
  if (const auto found = place_index_.Nearest(point, to_place)) return places_[*found].name;
  return std::nullopt;
}

}  // namespace wendomarix::mapbuild
