/*
 * Builds the background of the map: areas, lines, boundaries and place names, each put in a layer
 * that a table of tag rules picks. Areas go through polygons, and a large enough named one also
 * yields a label at an inner point. Lines and boundaries share one path that clips them to the
 * source's limits, while place names are points that are either inside or dropped. Label and line
 * names are views of the source's tags, so the source must outlive the scenery.
 */
#include "mapbuild/content/scenery.h"

#include <algorithm>

#include "mapbuild/content/sea.h"
#include "mapbuild/geometry/clipping.h"

namespace wendomarix::mapbuild {
namespace {

struct LayerRule {
  Layer layer;
  std::string_view tags;
};

// In each table, the first rule that matches wins.
constexpr LayerRule kAreaRules[] = {
    {Layer::kBuilding, "building=*"},
    {Layer::kWater, "natural=water waterway=riverbank|dock landuse=reservoir|basin"},
    {Layer::kWood, "natural=wood|scrub landuse=forest"},
    {Layer::kGrass,
     "leisure=park|garden|golf_course|pitch|playground natural=grassland|heath "
     "landuse=grass|meadow|village_green|recreation_ground|cemetery|allotments|orchard|vineyard"},
    {Layer::kIndustrial, "landuse=industrial|railway|quarry|port aeroway=aerodrome"},
    {Layer::kBuiltUp, "landuse=residential|commercial|retail"},
};
constexpr LayerRule kLineRules[] = {
    {Layer::kRiver, "waterway=river|canal"},
    {Layer::kStream, "waterway=stream"},
    {Layer::kRail, "railway=rail|light_rail|narrow_gauge"},
};
constexpr LayerRule kPlaceRules[] = {
    {Layer::kCity, "place=city"},
    {Layer::kTown, "place=town"},
    {Layer::kVillage, "place=village"},
    {Layer::kQuarter, "place=suburb|quarter|hamlet"},
};

// Tested against every line rule, so a river in a tunnel disappears just as a siding does.
constexpr std::string_view kHiddenLines = "tunnel=* service=yard|siding|spur|crossover";
constexpr std::string_view kNamedAreas =
    "natural=water|wood landuse=forest|cemetery|reservoir leisure=park|golf_course";
// Levels beyond 6, such as 8, are not drawn.
constexpr std::string_view kDrawnBoundaries = "admin_level=2|3|4|5|6";

// Below this an area gets no label: 3'000 square metres give none, 50'000 a small name, and
// exactly 200'000 already a large one.
constexpr double kSmallNamedAreaM2 = 5'000;
constexpr double kLargeNamedAreaM2 = 200'000;

// The order of the rules settles overlaps: an area with both building=* and landuse=retail is a
// building. Nothing means that no rule matches and the object is not drawn.
std::optional<Layer> LayerOf(const Tags& tags, std::span<const LayerRule> rules) {
  const auto rule = std::ranges::find_if(rules, [&](const LayerRule& rule) { return tags.Matches(rule.tags); });
  return rule == rules.end() ? std::nullopt : std::optional(rule->layer);
}

void AddAreas(Scenery& scenery, const ProjectedSource& source) {
  const auto is_drawn = [](const Tags& tags) { return LayerOf(tags, kAreaRules).has_value(); };
  source.ForEachArea(is_drawn, [&](const Tags& tags, Polygon polygon) {
    // The label of an area would stand on its outline, so its name is a point of its own.
    const double area = Area(polygon);
    if (const std::string_view name = tags.Get("name");
        !name.empty() && area >= kSmallNamedAreaM2 && tags.Matches(kNamedAreas)) {
      const Layer layer = area < kLargeNamedAreaM2 ? Layer::kSmallAreaName : Layer::kLargeAreaName;
      scenery.labels[layer].push_back({InnerPoint(polygon), name});
    }
    // The filter has already found a layer, so the optional holds one. The polygon is moved away
    // here, so its area and inner point must be taken before.
    scenery.features[*LayerOf(tags, kAreaRules)].push_back({std::move(polygon)});
  });
  // The sea comes from a search of its own and joins the other water, without a name.
  if (Polygon sea = FindSea(source); !sea.empty()) scenery.features[Layer::kWater].push_back({std::move(sea)});
}

// Clipping can cut a line into several pieces, which stay one feature with one name. A line wholly
// outside the limits leaves nothing, and no empty feature is added.
void AddLine(Scenery& scenery, const ProjectedSource& source, Layer layer, Polyline line, std::string_view name) {
  if (line.size() < 2) return;
  std::vector<Polyline> lines = Clipped({std::move(line)}, Figure::kLines, source.Limits());
  if (!lines.empty()) scenery.features[layer].push_back({std::move(lines), name});
}

void AddLines(Scenery& scenery, const ProjectedSource& source) {
  for (const SourceData::Way& way : source.Data().ways) {
    const std::optional<Layer> layer = LayerOf(way.tags, kLineRules);
    if (layer && !way.tags.Matches(kHiddenLines)) {
      AddLine(scenery, source, *layer, source.LineOf(way.nodes), way.tags.Get("name"));
    }
  }
}

void AddBoundaries(Scenery& scenery, const ProjectedSource& source) {
  std::vector<int> ways;
  for (const SourceData::Multipolygon& area : source.Data().multipolygons) {
    if (area.tags.Matches("boundary=administrative") && area.tags.Matches(kDrawnBoundaries)) {
      // Only outer ways count; inner ones are not drawn.
      ways.insert(ways.end(), area.outer_ways.begin(), area.outer_ways.end());
    }
  }
  // Neighbours share their ways, and dashes that are drawn twice fill each other's gaps.
  std::ranges::sort(ways);
  // `std::unique` drops only neighbouring duplicates, hence the sort: areas with the ways 7, 9 and
  // 9, 12 leave 7, 9, 12.
  ways.erase(std::unique(ways.begin(), ways.end()), ways.end());
  // Joining comes before clipping, so that the dashes can run on from one way to the next.
  for (Polyline& line : source.JoinedLines(ways)) AddLine(scenery, source, Layer::kBoundary, std::move(line), {});
}

void AddPlaces(Scenery& scenery, const ProjectedSource& source) {
  for (const auto& [node, tags] : source.Data().tagged_nodes) {
    const std::optional<Layer> layer = LayerOf(tags, kPlaceRules);
    const Scenery::Label label{source.Dots()[node], tags.Get("name")};
    // A label is a single point, so it is tested against the limits instead of being clipped.
    if (layer && !label.name.empty() && source.Limits().Contains(label.position))
      scenery.labels[*layer].push_back(label);
  }
}

}  // namespace

// The steps fill different layers, so none depends on what another has added.
Scenery FindScenery(const ProjectedSource& source) {
  Scenery scenery;
  AddAreas(scenery, source);
  AddLines(scenery, source);
  AddBoundaries(scenery, source);
  AddPlaces(scenery, source);
  return scenery;
}

}  // namespace wendomarix::mapbuild
