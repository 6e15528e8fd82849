/*
 * Turns source data into the complete set of map files, held in memory. `BuildMap` fixes the
 * projection and the title first, then makes the link network, on which the addresses, exits,
 * pages, points of interest and graphs all draw. Each helper adds its files and counts to the one
 * `BuiltMap`. The order of the stages is therefore binding: the network must be finished and
 * numbered before anything that refers to links is encoded.
 */
#include "mapbuild/map_builder.h"

#include <algorithm>

#include "foundation/settings/maps.h"
#include "mapbuild/build_error.h"
#include "mapbuild/content/exits.h"
#include "mapbuild/content/house_cuts.h"
#include "mapbuild/files/graph_files.h"
#include "mapbuild/files/identity.h"
#include "mapbuild/files/link_pages.h"
#include "mapbuild/files/map_file.h"
#include "mapbuild/files/poi_file.h"
#include "mapbuild/files/scenery_pages.h"
#include "mapbuild/files/tab_file.h"
#include "mapbuild/roads/connectivity.h"
#include "mapbuild/roads/roundabouts.h"
#include "mapbuild/roads/route_levels.h"
#include "mapbuild/roads/splitting.h"
#include "route/graph/graph_format.h"

namespace wendomarix::mapbuild {
namespace {

constexpr std::size_t kMaxTitleBytes = 512;
constexpr const char* kNoRoads = "the input has no roads for cars";

/// The roads decide how large the map is. Rivers and boundaries often run far beyond an extract.
Projection ProjectionAroundRoads(const SourceData& source) {
  std::vector<GeoPoint> positions;
  for (const SourceData::Way& way : source.ways) {
    // Ways that are not roads are passed over, so a long river cannot stretch the projection.
    if (!ClassifyRoad(way.tags)) continue;
    for (const int node : way.nodes) positions.push_back(source.nodes[node]);
  }
  if (positions.empty()) throw BuildError(kNoRoads);
  return ProjectionAround(positions);
}

// Fills `map.network` in place. Steps that split, join or drop links come first and `NumberLinks`
// comes last, because a link's index is its number in the files; changing the order of links later
// would break those references. With `keep_as_drawn` the joining, the dropping of islands and the
// choice of levels are skipped, and the counts of the latter two stay 0.
void MakeLinks(BuiltMap& map, const ProjectedSource& source, const BuildOptions& options) {
  LinkNetwork& network = map.network;
  network = SplitAtJunctions(source.Data(), source.Dots());
  if (!options.keep_as_drawn) JoinLinks(network);
  CutLongLinksAndLoops(network);
  if (!options.keep_as_drawn) map.counts.island_links = DropIslands(network);
  map.counts.roundabouts = ShapeRoundabouts(network, options.driving_side);
  if (!options.keep_as_drawn) map.counts.mended_levels = ChooseRouteLevels(network);
  CutLinksForHouses(network, source);
  NumberLinks(network);

  map.counts.links = network.LinkCount();
  map.counts.routable_links = static_cast<int>(std::ranges::count_if(network.links, &Link::is_routable));
  // `ProjectionAroundRoads` has already refused a source without road positions. This catches one
  // whose roads leave no routable link.
  if (map.counts.routable_links == 0) throw BuildError(kNoRoads);
}

/// A city is placed at its place on the map, else, as a zip always is, in the middle of its streets.
std::vector<Page> MakeCentrePages(const LinkNetwork& network, const Addresses& addresses, const Scenery& scenery,
                                  const AddressIds& ids) {
  // The extra slot makes an index equal to `Count()` valid.
  std::vector<bool> has_place(ids.cities.Count() + 1);
  for (const auto& [layer, labels] : scenery.labels) {
    if (!IsCityLayer(layer)) continue;
    for (const Scenery::Label& label : labels) has_place[ids.cities.Find(label.name)] = true;
  }
  const std::vector<AreaCentre> cities = FindAreaCentres(
      network, addresses, &RoadSide::city, [&](std::string_view name) { return ids.cities.IdOf(name); },
      [&](std::uint32_t city) { return !has_place[city]; });
  const std::vector<AreaCentre> zips = FindAreaCentres(
      network, addresses, &RoadSide::zip, [&](std::string_view name) { return ids.zips.IdOf(name); },
      [](std::uint32_t) { return true; });
  std::vector<Page> pages;
  // An empty list gets no page at all.
  if (!cities.empty()) pages.push_back(MakeCentrePage(map_format::PageKind::kCities, cities));
  if (!zips.empty()) pages.push_back(MakeCentrePage(map_format::PageKind::kZips, zips));
  return pages;
}

void AddMapAndTab(BuiltMap& map, const Scenery& scenery, const Addresses& addresses, std::span<const ExitName> exits,
                  const BuildOptions& options, ByteView identity) {
  // One pool serves the ids, the pages and the exit names. The tab file is encoded from it last,
  // once the exit names have been added, and it is given the same `pages` as the map file, so the
  // two must be made from one unchanged list.
  NamePool pool(options.code_page);
  const AddressIds ids(map.network, addresses, pool);
  std::vector<Page> pages = MakeLinkPages(map.network, pool);
  std::ranges::move(MakeFeaturePages(scenery, pool), std::back_inserter(pages));
  for (const auto& [layer, labels] : scenery.labels)
    std::ranges::move(MakeLabelPages(layer, labels, ids.cities, pool), std::back_inserter(pages));
  std::ranges::move(MakeCentrePages(map.network, addresses, scenery, ids), std::back_inserter(pages));
  map.files.push_back({kMapFileName, EncodeMapFile(pages, map.projection, options.driving_side, identity)});
  std::vector<SpecialLink> special_links;
  for (const ExitName& exit : exits) special_links.push_back({exit.link, pool.Add(exit.name)});
  map.files.push_back({kTabFileName, EncodeTabFile(map.network, addresses, ids, special_links, pages, pool, identity)});

  map.counts.cities = static_cast<int>(ids.cities.Count());
  map.counts.zips = static_cast<int>(ids.zips.Count());
  map.counts.streets = static_cast<int>(ids.streets.Count());
  map.counts.houses = addresses.placed_houses;
  map.counts.left_out_houses = addresses.left_out_houses;
  map.counts.exits = static_cast<int>(exits.size());
  for (const auto& [layer, features] : scenery.features) map.counts.features += static_cast<int>(features.size());
}

void AddPois(BuiltMap& map, const ProjectedSource& source, const BuildOptions& options, ByteView identity) {
  std::vector<std::vector<Poi>> pois = FindPois(source, map.network, options.address_order);
  // Counted before the lists are moved into the encoder, since they cannot be relied on
  // afterwards.
  for (const std::vector<Poi>& of_class : pois) map.counts.pois += static_cast<int>(of_class.size());
  map.files.push_back({kPoiFileName, EncodePoiFile(std::move(pois), options.code_page, identity)});
  map.files.push_back({"POI.INI", EncodePoiVisibility(), MapFile::Owner::kUser});
}

void AddGraphs(BuiltMap& map, const BuildOptions& options) {
  map.files.push_back({kGraphFileName, EncodeRoadGraph(map.network, options.driving_side)});
  map.files.push_back({kTollFileName, EncodeTollLinks(map.network)});
  // Without a backbone both entries are still added, but with no content. That makes
  // `WriteMapFolder` delete the files of an earlier build: a folder first built with a backbone
  // and then without one loses both.
  const std::optional<BackboneFiles> backbone =
      options.with_backbone ? EncodeBackbone(map.network, options.driving_side) : std::nullopt;
  map.files.push_back({backbone_format::kGraphFileName, backbone ? std::optional(backbone->graph) : std::nullopt});
  map.files.push_back({backbone_format::kTableFileName, backbone ? std::optional(backbone->table) : std::nullopt});
}

Bytes EncodeTitle(const BuildOptions& options) {
  // The limit applies to the encoded bytes, not to the UTF-8 input: a letter that takes two bytes
  // in UTF-8 may take one in the code page. A title of 512 bytes passes; an empty one or one of
  // 513 throws.
  const std::string title = EncodeCodePage(FromUtf8(options.title), options.code_page);
  if (title.empty() || title.size() > kMaxTitleBytes) throw BuildError("the title must have 1 to 512 characters");
  return {title.begin(), title.end()};
}

}  // namespace

BuiltMap BuildMap(const SourceData& source, const BuildOptions& options, const StageListener& on_stage) {
  // The projection comes first because `projected` is made from it. A source without roads or an
  // unusable title thus throws before the first stage is announced.
  BuiltMap map{.projection = ProjectionAroundRoads(source), .counts = {.cut_ways = source.cut_ways}};
  map.files.push_back({kMapTitleFileName, EncodeTitle(options)});
  const ProjectedSource projected(source, map.projection);
  const Bytes identity = IdentityOf(source, options);

  on_stage("Splitting roads into links");
  MakeLinks(map, projected, options);
  on_stage("Classifying land, water and places");
  const Scenery scenery = FindScenery(projected);
  on_stage("Finding cities, zips and house numbers");
  const Addresses addresses = FindAddresses(projected, map.network, scenery, options.title);
  const std::vector<ExitName> exits = FindExits(projected, map.network);
  on_stage("Laying out pages");
  AddMapAndTab(map, scenery, addresses, exits, options, identity);
  on_stage("Collecting points of interest");
  AddPois(map, projected, options, identity);
  on_stage("Making the road graph");
  AddGraphs(map, options);
  return map;
}

}  // namespace wendomarix::mapbuild
