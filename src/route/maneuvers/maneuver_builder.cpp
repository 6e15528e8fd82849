#include "route/maneuvers/maneuver_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mapdb/map_list.h"
#include "route/graph/road_graph.h"
#include "route/maneuvers/junction_classifier.h"
#include "route/search/route_splice.h"
#include "route/search/route_totals.h"

namespace wendomarix {
namespace {

/// A turn at the end of a shorter line after a fork is announced even where it is the only way on.
constexpr int kShortConnectorM = 100;
constexpr int kCountingDistanceM = 400;

HeadingSector SectorOf(double heading) {
  constexpr double kPi = 3.14159;
  const std::array centres = {0.0,          kPi / 4,  kPi / 2, 3 * kPi / 4, heading < 0 ? -kPi : kPi,
                              -3 * kPi / 4, -kPi / 2, -kPi / 4};
  const auto nearest = std::min_element(centres.begin(), centres.end(), [heading](double a, double b) {
    return std::abs(heading - a) < std::abs(heading - b);
  });
  return static_cast<HeadingSector>(nearest - centres.begin());
}

/// Whether both have no name, or one name begins with the other, as "Oak Road North" does with "Oak Road".
bool IsSameStreet(const Text& a, const Text& b) {
  return a.empty() == b.empty() && (a.starts_with(b) || b.starts_with(a));
}

/// Whether the driver has to be told of the turn at the end of an item's line: it is not a mere bend.
bool IsTurnAChoice(const RoadNetwork& graph, const Route& route, int item) {
  const PathItem& arriving = route.items[item];
  int alternatives = 0;
  for (const Departure departure : graph.GetPeakLines(graph.ExitPeak(arriving.line, arriving.direction))) {
    if (departure.line != arriving.line) ++alternatives;
  }
  const bool follows_fork = item + 1 < std::ssize(route.items) && IsKeep(GetManeuverWord(route.items[item + 1]).Code());
  return alternatives >= 2 || (follows_fork && graph.LineLength(arriving.line) < kShortConnectorM);
}

/// What to tell the driver at the end of an item's line, if anything.
std::optional<ManeuverWord> InstructionAt(const CRoadGraph& graph, const Route& route, int item,
                                          const Text& name_before, const Text& name_after) {
  const ManeuverWord word = GetManeuverWord(route.items[item]);
  const ManeuverCode code = word.Code();
  if (code == ManeuverCode::kNone || code == ManeuverCode::kContinue) return std::nullopt;
  if (IsKeep(code)) {
    // Exits leave on the driving side, so keeping to the other one is staying on the road.
    const bool stays_on_road = (code == ManeuverCode::kKeepLeft) == (graph.GetDrivingSide() == DrivingSide::kRight);
    if (stays_on_road && IsSameStreet(name_before, name_after)) return std::nullopt;
    return name_before == name_after ? word : word.AsExit();
  }
  const bool is_turn = code == ManeuverCode::kTurnLeft || code == ManeuverCode::kTurnRight;
  if (is_turn && !IsTurnAChoice(graph, route, item)) return std::nullopt;
  return word;
}

/// The start, the instructions and an entry for the stretch after the last of them. Sets the items' indexes.
std::vector<Maneuver> GatherEntries(const CRoadGraph& graph, Route& route, const NameIndex& names) {
  std::vector<PathItem>& items = route.items;
  std::vector<RouteLinkName> route_names = names.GetRouteLinkNames(items);
  Text name_before = names.GetLinkName(items.back().line);
  std::vector<Maneuver> entries = {{.word = ManeuverCode::kContinue, .name = name_before}};
  items.back().maneuver_index = 1;
  for (int next = static_cast<int>(items.size()) - 2; next >= 0; --next) {
    Text name = std::move(route_names[next].text);
    if (const std::optional<ManeuverWord> word = InstructionAt(graph, route, next + 1, name_before, name)) {
      const PathItem& arriving = items[next + 1];
      entries.push_back(
          {.word = *word, .turn_value = arriving.turn_value, .name = name, .roundabout = arriving.roundabout});
    }
    items[next].maneuver_index = static_cast<int>(entries.size());
    name_before = std::move(name);
  }
  entries.emplace_back();
  return entries;
}

void AddDistances(const RoadNetwork& graph, const Route& route, std::vector<Maneuver>& entries) {
  for (std::size_t i = 0; i < route.items.size(); ++i) {
    const PathItem& item = route.items[i];
    entries[item.maneuver_index].distance += LineShare(graph.LineLength(item.line), DrivenPercent(route, i));
  }
}

/// Whether nothing is left to drive after the last instruction, or after the start when there is none.
bool EndsAtLastJunction(const RoadNetwork& graph, const Route& route, const Maneuver& last_stretch) {
  if (route.items.size() > 1) return last_stretch.distance == 0;
  const PathItem& item = route.items.front();
  return LineShare(graph.LineLength(item.line), PercentAhead(item.direction, route.summary.start_percent)) == 0;
}

bool IsMistakableFor(ManeuverWord passed, ManeuverCode code) {
  switch (code) {
    case ManeuverCode::kTurnLeft:
      return (passed.Number() & ManeuverWord::kBranchOnLeft) != 0;
    case ManeuverCode::kTurnRight:
      return (passed.Number() & ManeuverWord::kBranchOnRight) != 0;
    case ManeuverCode::kKeepLeft:
      return passed == ManeuverCode::kKeepRight;
    case ManeuverCode::kKeepRight:
      return passed == ManeuverCode::kKeepLeft;
    default:
      return false;
  }
}

/// What `CountManeuversAhead` counts, for the entry with these items.
int CountMistakable(const RoadNetwork& graph, const Route& route, const std::optional<ManeuverItems>& items,
                    ManeuverCode code) {
  if (!items) return 0;
  int count = 0;
  int distance_m = graph.LineLength(route.items[items->first].line);
  for (int i = items->first + 1; i < items->last && distance_m < kCountingDistanceM; ++i) {
    if (IsMistakableFor(GetManeuverWord(route.items[i]), code)) ++count;
    distance_m += graph.LineLength(route.items[i].line);
  }
  return count;
}

/// What `FindManeuverItems` gives for each index that an item has, found in one pass over the route.
std::vector<std::optional<ManeuverItems>> ItemsOfEachManeuver(const Route& route) {
  std::vector<std::optional<ManeuverItems>> items_of;
  for (int i = 0; i < std::ssize(route.items); ++i) {
    const int index = route.items[i].maneuver_index;
    if (index < 0) continue;
    if (index >= std::ssize(items_of)) items_of.resize(index + 1);
    std::optional<ManeuverItems>& found = items_of[index];
    found = ManeuverItems{found ? found->first : i, i};
  }
  return items_of;
}

}  // namespace

ManeuverList BuildManeuvers(const CRoadGraph& graph, Route& route, const MapList& map) {
  if (route.items.empty()) return {};
  const std::optional<double> start_heading = ClassifyManeuvers(graph, route.items, map);
  if (!start_heading) {
    graph.ShowError(u"Error at manoeuvre definition ", u"Error");
    return {};
  }

  std::vector<Maneuver> entries = GatherEntries(graph, route, map.Names());
  AddDistances(graph, route, entries);
  if (EndsAtLastJunction(graph, route, entries.back())) entries.pop_back();
  if (entries.size() > 1) {
    entries.back().word = ManeuverCode::kDestination;
    entries.back().name = map.Names().GetLinkName(route.items.front().line);
  }
  entries.front().turn_value = static_cast<float>(*start_heading);
  const bool goes_nowhere = entries.size() == 1 && route.items.size() == 1;
  entries.front().distance = goes_nowhere ? 0 : static_cast<int>(SectorOf(*start_heading));

  const std::vector<std::optional<ManeuverItems>> items_of = ItemsOfEachManeuver(route);
  for (int index = 1; index + 1 < std::ssize(entries); ++index) {
    ManeuverWord& word = entries[index].word;
    if (word != word.Code()) continue;
    const std::optional<ManeuverItems> items = index < std::ssize(items_of) ? items_of[index] : std::nullopt;
    word = {word.Code(), CountMistakable(graph, route, items, word.Code())};
  }
  return {std::move(entries)};
}

int GetPathLineSpeed(const RoadNetwork& graph, const Route& route, int line) {
  if (FindItemOfLine(route.items, line) < 0) return 0;
  return graph.LineLength(line) / std::max(graph.LineTime(line), 1);
}

std::optional<ManeuverItems> FindManeuverItems(const Route& route, int maneuver_index) {
  std::optional<ManeuverItems> found;
  for (int i = 0; i < std::ssize(route.items); ++i) {
    if (route.items[i].maneuver_index == maneuver_index) found = ManeuverItems{found ? found->first : i, i};
  }
  return found;
}

int CountManeuversAhead(const RoadNetwork& graph, const Route& route, int maneuver_index, ManeuverCode code) {
  return CountMistakable(graph, route, FindManeuverItems(route, maneuver_index), code);
}

}  // namespace wendomarix
