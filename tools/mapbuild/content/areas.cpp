#include "mapbuild/content/areas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "mapbuild/geometry/clipping.h"
#include "mapbuild/geometry/cut_rings.h"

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

Polyline Outline(Polyline ring) {
  if (SignedArea(ring) < 0) std::ranges::reverse(ring);
  return ring;
}

Polyline Hole(Polyline ring) {
  if (SignedArea(ring) > 0) std::ranges::reverse(ring);
  return ring;
}

/// How well the addresses inside a figure agree with the area's name or postcode: +1 for each that does, -1 for each
/// that names another. Of the two ways to close a cut boundary, the one with more evidence wins, else the smaller.
double Evidence(const Polygon& figure, const Tags& tags, std::span<const AddressPoint> addresses) {
  const Region region(figure);
  const DotBox box = BoxOf(figure);
  const bool is_postal = IsPostalArea(tags) || !IsTownLevel(LevelOf(tags));
  const std::string_view own = is_postal ? PostcodeOf(tags) : tags.Get("name");
  int agreeing = 0;
  for (const AddressPoint& address : addresses) {
    if (!box.Contains(address.position) || !region.Contains(address.position)) continue;
    const std::string_view named = is_postal ? address.postcode : address.city;
    if (named.empty()) continue;
    agreeing += (is_postal ? named == own : NameAgrees(named, own)) ? 1 : -1;
  }
  // A tie goes to the smaller figure: the area is cut off, so less of it lies inside.
  constexpr double kAreaWeight = 1e-12;
  return agreeing - Area(figure) * kAreaWeight;
}

}  // namespace

bool NameAgrees(std::string_view city, std::string_view municipality) {
  const Text city_key = NameKey(city), municipality_key = NameKey(municipality);
  if (city_key.empty()) return false;
  if (city_key == municipality_key) return true;
  const size_t at = municipality_key.find(city_key);
  if (at == Text::npos) return false;
  const size_t end = at + city_key.size();
  return (at == 0 || municipality_key[at - 1] == u' ') &&
         (end == municipality_key.size() || municipality_key[end] == u' ');
}

Boundaries::Boundaries(const ProjectedSource& source, std::span<const AddressPoint> addresses)
    : municipality_index_(kBoundaryCellMetres), postal_index_(kBoundaryCellMetres) {
  const auto add = [&](const Tags& tags, Polygon polygon) {
    polygon = Clipped(std::move(polygon), Figure::kArea, source.Limits());
    if (Area(polygon) <= 0) return;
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
  };
  for (const SourceData::Way& way : source.Data().ways) {
    if (way.nodes.front() == way.nodes.back() && IsWanted(way.tags)) add(way.tags, {Outline(source.LineOf(way.nodes))});
  }
  const DotBox edge = BoxOf(source.Dots());
  for (const SourceData::Multipolygon& area : source.Data().multipolygons) {
    if (!IsWanted(area.tags)) continue;
    std::array<Polygon, 2> figures = CloseCutRings(source.JoinedLines(area.outer_ways), edge);
    for (Polygon& figure : figures) {
      for (Polyline& ring : figure) ring = Outline(std::move(ring));
      for (Polyline& ring : source.JoinedLines(area.inner_ways)) {
        if (ring.front() == ring.back()) figure.push_back(Hole(std::move(ring)));
      }
    }
    const auto score = [&](const Polygon& figure) { return Evidence(figure, area.tags, addresses); };
    add(area.tags,
        std::move(figures[0] == figures[1] || score(figures[0]) >= score(figures[1]) ? figures[0] : figures[1]));
  }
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
  Text key = ToLower(text);
  std::ranges::replace(key, u'-', u' ');
  return key;
}

}  // namespace wendomarix::mapbuild
