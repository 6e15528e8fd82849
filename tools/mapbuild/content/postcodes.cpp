/*
 * Gathers postcodes from roads, places and addresses once, at construction, then answers lookups
 * by falling from the most specific source to the most general. Roads are grouped by street name,
 * while addresses and places count only within the municipality of the point asked for. Each index
 * stores positions in the vector beside it, so the two must grow in step. The boundaries are held
 * by reference and the postcodes are views, so the boundaries and the source's tags must outlive
 * the finder.
 */
#include "mapbuild/content/postcodes.h"

#include <algorithm>
#include <limits>
#include <map>

#include "mapbuild/roads/road.h"

namespace wendomarix::mapbuild {
namespace {

/// How far from a road's own points its postcode holds for the street's links.
constexpr int kRoadReachMetres = 100;
/// How far the postcode of an address holds for the streets around it.
constexpr int kAddressReachMetres = 1000;
constexpr int kPlaceReachMetres = 8000;

// Must name the same keys as `PostcodeOf`, which reads the value once this has matched.
constexpr std::string_view kPostcodeTags = "postal_code=* addr:postcode=*";

std::string_view PostcodeOf(const Tags& tags) { return tags.GetFirst({"postal_code", "addr:postcode"}); }

}  // namespace

PostcodeFinder::PostcodeFinder(const ProjectedSource& source, const Boundaries& boundaries,
                               std::span<const AddressPoint> addresses)
    : boundaries_(boundaries),
      road_index_(kRoadReachMetres),
      address_index_(kAddressReachMetres),
      place_index_(kPlaceReachMetres) {
  AddRoads(source);
  AddPlaces(source);
  std::vector<std::map<std::string_view, int>> counts(boundaries.Municipalities().size());
  for (const AddressPoint& address : addresses) {
    if (address.postcode.empty()) continue;
    const std::optional<int> municipality = boundaries.MunicipalityAt(address.position);
    // An address outside every municipality is not counted, but still joins the index below.
    if (municipality) ++counts[*municipality][address.postcode];
    // The size before `push_back` is the index that the new element will have, so this line must
    // come first.
    address_index_.Add(static_cast<int>(addresses_.size()), address.position);
    addresses_.push_back({address.position, address.postcode, municipality});
  }
  for (const auto& of_municipality : counts) {
    // On a tie the first in the map's order wins: with three addresses each for "1010" and "1020",
    // the result is "1010", whatever the order of the addresses.
    const auto most = std::ranges::max_element(of_municipality, {}, [](const auto& count) { return count.second; });
    // A municipality without addresses gets an empty text, which keeps the indices equal to those
    // of the municipalities.
    municipality_postcodes_.push_back(most == of_municipality.end() ? std::string_view() : most->first);
  }
}

/// A road's postcode holds for the links of its street that run along it.
void PostcodeFinder::AddRoads(const ProjectedSource& source) {
  for (const SourceData::Way& way : source.Data().ways) {
    const std::string_view name = way.tags.Get("name");
    if (name.empty() || !way.tags.Matches(kPostcodeTags) || !ClassifyRoad(way.tags)) continue;
    // Roads of the same name share a group; a new name takes the next number, from 1.
    const int group = street_groups_.try_emplace(name, static_cast<int>(street_groups_.size()) + 1).first->second;
    Polyline line = source.LineOf(way.nodes);
    // The box must be taken before the line is moved away below.
    road_index_.Add(static_cast<int>(roads_.size()), BoxOf(line), group);
    roads_.push_back({std::move(line), PostcodeOf(way.tags)});
  }
}

void PostcodeFinder::AddPlaces(const ProjectedSource& source) {
  for (const auto& [node, tags] : source.Data().tagged_nodes) {
    if (!tags.Matches("place=*") || !tags.Matches(kPostcodeTags)) continue;
    const DotPoint position = source.Dots()[node];
    place_index_.Add(static_cast<int>(places_.size()), position);
    places_.push_back({position, PostcodeOf(tags), boundaries_.MunicipalityAt(position)});
  }
}

std::optional<std::string_view> PostcodeFinder::NearestIn(const std::vector<Source>& sources, const NearbyIndex& index,
                                                          DotPoint point) const {
  // Nothing equals nothing here, so a point outside every municipality can still use sources that
  // are outside too.
  const std::optional<int> municipality = boundaries_.MunicipalityAt(point);
  const auto distance_to = [&](int i) {
    // Across a municipality's boundary, postcodes change.
    if (sources[i].municipality != municipality) return std::numeric_limits<double>::infinity();
    return Distance(point, sources[i].position);
  };
  const std::optional<int> found = index.Nearest(point, distance_to);
  return found ? std::optional(sources[*found].postcode) : std::nullopt;
}

std::optional<std::string_view> PostcodeFinder::PostcodeAt(DotPoint point, std::string_view street) const {
  // Only roads with this very name are asked. If none is near enough, the search goes on with the
  // general sources.
  if (const auto group = street_groups_.find(street); group != street_groups_.end()) {
    const auto distance_to = [&](int i) { return NearestApproach(roads_[i].line, point).distance; };
    if (const auto found = road_index_.Nearest(point, distance_to, group->second)) return roads_[*found].postcode;
  }
  if (const auto found = boundaries_.PostcodeAt(point)) return found;
  if (const auto found = NearestIn(addresses_, address_index_, point)) return found;
  if (const auto found = NearestIn(places_, place_index_, point)) return found;
  if (const std::optional<int> municipality = boundaries_.MunicipalityAt(point)) {
    // The last resort has no limit of distance. An empty entry counts as no postcode, so it is not
    // returned.
    if (const std::string_view postcode = municipality_postcodes_[*municipality]; !postcode.empty()) return postcode;
  }
  return std::nullopt;
}

}  // namespace wendomarix::mapbuild
