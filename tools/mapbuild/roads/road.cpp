/*
 * Turns the OpenStreetMap tags of a way into a `Road`, or into nothing for a kind that the map
 * leaves out. A table row chosen by the highway value gives the class, level and default speed,
 * and the other tags then refine them. The name comes last, because it depends on the class and
 * the toll flag found before it.
 */
#include "mapbuild/roads/road.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wendomarix::mapbuild {
namespace {

enum class Traffic { kCars, kNone };

struct HighwayRule {
  std::string_view highway;
  RoadClass road_class;
  int level;
  int default_speed_kmh;
  Traffic traffic = Traffic::kCars;
};

// The level and speed of a row count only where cars are admitted, so the zeros in the rows
// without cars never reach a time calculation as a limit.
constexpr HighwayRule kHighwayRules[] = {
    {"motorway", RoadClass::kMotorway, 0, 120},
    {"motorway_link", RoadClass::kRamp, 0, 60},
    {"trunk", RoadClass::kTrunk, 1, 100},
    {"trunk_link", RoadClass::kRamp, 1, 60},
    {"primary", RoadClass::kPrimary, 2, 80},
    {"primary_link", RoadClass::kRamp, 2, 50},
    {"secondary", RoadClass::kSecondary, 3, 70},
    {"secondary_link", RoadClass::kRamp, 3, 50},
    {"tertiary", RoadClass::kTertiary, 3, 60},
    {"tertiary_link", RoadClass::kRamp, 3, 50},
    {"unclassified", RoadClass::kResidential, kMinorLevel, 50},
    {"residential", RoadClass::kResidential, kMinorLevel, 50},
    {"road", RoadClass::kResidential, kMinorLevel, 50},
    {"living_street", RoadClass::kResidential, kMinorLevel, 20},
    {"service", RoadClass::kService, kMinorLevel, 30},
    {"pedestrian", RoadClass::kService, kMinorLevel, 0, Traffic::kNone},
    {"busway", RoadClass::kService, kMinorLevel, 0, Traffic::kNone},
    {"track", RoadClass::kPath, kMinorLevel, 0, Traffic::kNone},
    {"path", RoadClass::kPath, kMinorLevel, 0, Traffic::kNone},
    {"footway", RoadClass::kPath, kMinorLevel, 0, Traffic::kNone},
    {"cycleway", RoadClass::kPath, kMinorLevel, 0, Traffic::kNone},
    {"bridleway", RoadClass::kPath, kMinorLevel, 0, Traffic::kNone},
    {"steps", RoadClass::kPath, kMinorLevel, 0, Traffic::kNone},
};

constexpr std::string_view kLeftOut = "footway=sidewalk|crossing|traffic_island area=yes indoor=yes";
constexpr std::string_view kForbiddingAccess[] = {"no",        "private", "agricultural", "forestry",
                                                  "emergency", "psv",     "bus",          "military"};

/// Roads are avoided by name, so a toll road cannot do without one.
constexpr std::string_view kNamelessTollRoad = "Toll road";

constexpr double kKilometresPerMile = 1.609344;
constexpr int kMinSpeedKmh = 5;
constexpr int kMaxSpeedKmh = 200;

// Access is judged by a list of refusals: a value that is not on it, such as "destination", lets
// cars in.
bool AdmitsCars(const Tags& tags) {
  const std::string_view access = tags.GetFirst({"motorcar", "motor_vehicle", "vehicle", "access"});
  // A reversible road has no direction that holds all day.
  return std::ranges::count(kForbiddingAccess, access) == 0 && !tags.Matches("oneway=reversible");
}

std::optional<int> SpeedLimitKmh(std::string_view maxspeed) {
  int speed = 0;
  // Parsing stops at the first character that is no digit, so "30 mph" gives 30, then 48 km/h.
  // Text such as "none" leaves 0, which the range check turns into no limit, and the caller takes
  // the default of the road's kind.
  std::from_chars(maxspeed.data(), maxspeed.data() + maxspeed.size(), speed);
  if (speed < kMinSpeedKmh || speed > kMaxSpeedKmh) return std::nullopt;
  return maxspeed.ends_with("mph") ? static_cast<int>(std::lround(speed * kKilometresPerMile)) : speed;
}

// Guidance says "exit" at a fork where the name changes and "keep" where it does not. So a motorway has its number
// alone, which outlasts the names of its bridges and tunnels, and a ramp has no name.
void Name(Road& road, const Tags& tags) {
  if (road.road_class == RoadClass::kRamp) return;
  std::string_view numbers = tags.Get("ref");
  // This relies on the order of `RoadClass`: service roads and paths come last and get no number.
  const std::string_view number = road.road_class < RoadClass::kService ? TakeUntil(numbers, ';') : "";
  const std::string_view name = tags.Get("name");
  if (name.empty() || (road.road_class == RoadClass::kMotorway && !number.empty())) {
    road.name = number.empty() && road.is_toll ? kNamelessTollRoad : number;
    road.is_named_by_number = !road.name.empty();
    return;
  }
  road.name = name;
  // A number equal to the name is dropped, so that the road does not carry the same label twice.
  if (number != name) road.number = number;
}

}  // namespace

std::optional<Road> ClassifyRoad(const Tags& tags) {
  const HighwayRule* rule = std::ranges::find(kHighwayRules, tags.Get("highway"), &HighwayRule::highway);
  if (rule == std::end(kHighwayRules) || tags.Matches(kLeftOut)) return std::nullopt;

  Road road;
  road.road_class = rule->road_class;
  road.is_drivable = rule->traffic == Traffic::kCars && AdmitsCars(tags);
  // A road closed to cars keeps the defaults: a private motorway is still drawn as one, but has
  // the minor level and speed 0.
  if (road.is_drivable) {
    road.level = rule->level;
    road.speed_kmh = SpeedLimitKmh(tags.Get("maxspeed")).value_or(rule->default_speed_kmh);
    // A value of -1 counts as one-way too. `Road` means the order of its points, so the points of
    // such a way have to be reversed, which `IsDrawnBackwards` tells.
    road.is_one_way = tags.Matches("oneway=yes|true|1|-1") ||
                      (tags.Matches("highway=motorway junction=roundabout|circular") && !tags.Matches("oneway=no"));
    // Rings are followed along forward arcs only, so a junction with two-way traffic does not
    // count as a roundabout.
    road.is_roundabout = road.is_one_way && tags.Matches("junction=roundabout|circular");
    road.is_toll = tags.GetFirst({"toll:motorcar", "toll"}) == "yes";
  }
  Name(road, tags);
  return road;
}

bool IsDrawnBackwards(const Tags& tags) { return tags.Matches("oneway=-1"); }

}  // namespace wendomarix::mapbuild
