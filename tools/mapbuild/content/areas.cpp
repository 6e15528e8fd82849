#include "mapbuild/content/areas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wendomarix::mapbuild {
namespace {

/// A cell of the boundaries' index. Municipalities are some kilometres wide.
constexpr int kBoundaryCellMetres = 2000;

/// The administrative levels of towns and municipalities, of which a street's city is the deepest one around it.
/// Counties and regions lie above them, quarters and districts below, and houses name neither.
constexpr int kTownLevels[] = {7, 8};
/// A larger area than that names no city, but may still give the postcode of all that lies in it.
constexpr int kMinPostalLevel = 4;

int LevelOf(const Tags& tags) {
  const std::string_view text = tags.Get("admin_level");
  int level = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  return error == std::errc() && end == text.data() + text.size() ? level : 0;
}

bool IsTownLevel(int level) { return std::ranges::find(kTownLevels, level) != std::end(kTownLevels); }

bool IsAdministrative(const Tags& tags) { return tags.Matches("boundary=administrative"); }
bool IsPostalArea(const Tags& tags) { return tags.Matches("boundary=postal_code"); }

/// A postal area may keep its postcode in its name or reference.
std::string_view PostcodeOf(const Tags& tags) {
  if (IsPostalArea(tags)) return tags.GetFirst({"postal_code", "ref", "name"});
  return tags.Get("postal_code");
}

bool IsWanted(const Tags& tags) {
  if (IsPostalArea(tags)) return !PostcodeOf(tags).empty();
  if (!IsAdministrative(tags)) return false;
  const int level = LevelOf(tags);
  return (IsTownLevel(level) && !tags.Get("name").empty()) ||
         (level >= kMinPostalLevel && !tags.Get("postal_code").empty());
}

/// Inside the region, the deeper the nearer; outside, beyond any reach.
double Depth(const Boundary& boundary, DotPoint point) {
  constexpr int kDeepestLevel = 12;
  return boundary.region.Contains(point) ? kDeepestLevel - boundary.level : INFINITY;
}

}  // namespace

Boundaries::Boundaries(const ProjectedSource& source)
    : municipality_index_(kBoundaryCellMetres), postal_index_(kBoundaryCellMetres) {
  source.ForEachArea(
      IsWanted,
      [this](const Tags& tags, const Polygon& polygon) {
        const int level = IsPostalArea(tags) ? 0 : LevelOf(tags);
        const Boundary boundary{tags.Get("name"), PostcodeOf(tags), level, Region(polygon)};
        if (level != 0 && IsTownLevel(level) && !boundary.name.empty()) {
          municipality_index_.Add(static_cast<int>(municipalities_.size()), BoxOf(polygon));
          municipalities_.push_back(boundary);
        }
        if (!boundary.postcode.empty()) {
          postal_index_.Add(static_cast<int>(postal_areas_.size()), BoxOf(polygon));
          postal_areas_.push_back(boundary);
        }
      },
      ProjectedSource::OpenRings::kClose);
}

std::optional<int> Boundaries::MunicipalityAt(DotPoint point) const {
  return municipality_index_.Nearest(point, [&](int i) { return Depth(municipalities_[i], point); });
}

std::optional<std::string_view> Boundaries::PostcodeAt(DotPoint point) const {
  // A postal area, of level 0, ranks above all administrative ones.
  const auto rank = [&](int i) {
    const Boundary& area = postal_areas_[i];
    return area.region.Contains(point) ? (area.level == 0 ? 0.0 : Depth(area, point)) : INFINITY;
  };
  const std::optional<int> found = postal_index_.Nearest(point, rank);
  return found ? std::optional(postal_areas_[*found].postcode) : std::nullopt;
}

std::vector<AddressPoint> FindAddressPoints(const ProjectedSource& source) {
  std::vector<AddressPoint> points;
  const auto has_address = [](const Tags& tags) { return tags.Matches("addr:city=* addr:postcode=*"); };
  source.ForEachSpot(has_address, [&](const Tags& tags, DotPoint position) {
    points.push_back({position, tags.Get("addr:city"), tags.Get("addr:postcode")});
  });
  return points;
}

Text NameKey(std::string_view name) {
  const Text whole = FromUtf8(name);
  TextView text = Trim(whole);
  if (text.ends_with(u')')) {
    if (const size_t open = text.rfind(u'('); open != TextView::npos && open > 0) text = Trim(text.substr(0, open));
  }
  return ToLower(text);
}

}  // namespace wendomarix::mapbuild
