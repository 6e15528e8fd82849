/*
 * Sorts the source's spots into a fixed table of classes and gathers what a map shows of each:
 * name, phone, address and the nearest named link. The tables are constant, and their order
 * carries meaning: a class refers to its category by index, and the result of the search has one
 * list per class in table order. A spot goes to a single class, the first whose tags match. Names
 * and phones are views, so the source must outlive the result.
 */
#include "mapbuild/content/pois.h"

#include <algorithm>

#include "mapbuild/geometry/nearby_index.h"

namespace wendomarix::mapbuild {
namespace {

// The values are indices in `kCategories`, so both must keep the same order.
enum Category { kCar, kTransport, kFood, kLodging, kShopping, kHealth, kServices, kLeisure };

constexpr PoiCategory kCategories[] = {
    {"Car", "directions_car", 0x2868B8},        {"Transport", "directions_bus", 0x486078},
    {"Food and drink", "restaurant", 0xD07018}, {"Lodging", "hotel", 0x7850A8},
    {"Shopping", "shopping_cart", 0xB04880},    {"Health", "local_hospital", 0xC83838},
    {"Services", "account_balance", 0x786050},  {"Leisure", "local_activity", 0x288858},
};

// Order decides between rows: a spot with both amenity=fuel and shop=convenience becomes "Fuel",
// whose row comes first. A new row must stay among those of its category.
constexpr PoiClass kClasses[] = {
    {kCar, "Fuel", "local_gas_station", "amenity=fuel", AtFirst::kShown},
    {kCar, "Parking", "local_parking", "amenity=parking"},
    {kCar, "Charging station", "ev_station", "amenity=charging_station"},
    {kCar, "Car repair", "build", "shop=car_repair|tyres"},
    {kTransport, "Railway station", "train", "railway=station|halt", AtFirst::kShown},
    {kTransport, "Bus station", "directions_bus", "amenity=bus_station"},
    {kTransport, "Airport", "flight", "aeroway=aerodrome"},
    {kFood, "Restaurant", "restaurant", "amenity=restaurant"},
    {kFood, "Fast food", "lunch_dining", "amenity=fast_food"},
    {kFood, "Cafe", "local_cafe", "amenity=cafe"},
    {kFood, "Bar", "local_bar", "amenity=bar|pub|biergarten"},
    {kLodging, "Hotel", "hotel", "tourism=hotel|motel|guest_house|hostel"},
    {kLodging, "Camp site", "terrain", "tourism=camp_site|caravan_site"},
    {kShopping, "Supermarket", "shopping_cart", "shop=supermarket|convenience"},
    {kShopping, "Shopping centre", "local_mall", "shop=mall|department_store"},
    {kHealth, "Hospital", "local_hospital", "amenity=hospital", AtFirst::kShown},
    {kHealth, "Pharmacy", "local_pharmacy", "amenity=pharmacy"},
    {kServices, "Bank", "account_balance", "amenity=bank|atm"},
    {kServices, "Post office", "local_post_office", "amenity=post_office"},
    {kServices, "Police", "local_police", "amenity=police"},
    {kServices, "School", "school", "amenity=school|college|university"},
    {kLeisure, "Museum", "museum", "tourism=museum|gallery"},
    {kLeisure, "Sight", "photo_camera", "tourism=attraction|viewpoint|zoo|theme_park historic=castle"},
    {kLeisure, "Cinema and theatre", "theaters", "amenity=cinema|theatre"},
    {kLeisure, "Sports", "pool", "leisure=sports_centre|stadium|water_park"},
};

// A quick test ahead of the table. It must name every key that `kClasses` uses, or a class with a
// new key would find nothing.
constexpr std::string_view kAnyClass = "amenity=* shop=* tourism=* railway=* aeroway=* leisure=* historic=*";
// Applies to every class, not just to parking: a restaurant with access=private is left out too.
constexpr std::string_view kNotForVisitors = "access=no|private|customers|permit parking=street_side|lane";
constexpr int kLinkReachMetres = 300;

// The pointer leads into `kClasses`, so its distance from the start is the index of the class.
// Null means that the spot is not shown.
const PoiClass* ClassOf(const Tags& tags) {
  if (!tags.Matches(kAnyClass) || tags.Matches(kNotForVisitors)) return nullptr;
  const PoiClass* found = std::ranges::find_if(kClasses, [&](const PoiClass& each) { return tags.Matches(each.tags); });
  return found == std::end(kClasses) ? nullptr : found;
}

}  // namespace

std::span<const PoiCategory> PoiCategories() { return kCategories; }
std::span<const PoiClass> PoiClasses() { return kClasses; }

std::vector<std::vector<Poi>> FindPois(const ProjectedSource& source, const LinkNetwork& network,
                                       AddressOrder address_order) {
  const AddressOrderFinder orders(source, address_order);
  NearbyIndex links(kLinkReachMetres);
  for (int link = 0; link < network.LinkCount(); ++link) {
    // Nameless links stay out of the index, so a driveway without a name cannot hide the named
    // street behind it.
    if (!network.RoadOf(link).name.empty()) links.Add(link, BoxOf(network.links[link].points));
  }
  // Classes without any spot keep an empty list; otherwise the indices would no longer agree with
  // `PoiClasses`.
  std::vector<std::vector<Poi>> pois(std::size(kClasses));
  // `ClassOf` serves as the filter too, so the pointer that it gives again inside is not null.
  source.ForEachSpot(ClassOf, [&](const Tags& tags, DotPoint position) {
    const PoiClass* poi_class = ClassOf(tags);
    const std::string_view name = tags.GetFirst({"name", "brand"});
    const auto distance_to = [&](int link) { return NearestApproach(network.links[link].points, position).distance; };
    // A spot without name and brand takes the name of its class: a nameless car park goes to list
    // 1 as "Parking".
    pois[poi_class - kClasses].push_back(
        {position, name.empty() ? poi_class->name : name, tags.GetFirst({"phone", "contact:phone"}),
         FormatAddress(tags.Get("addr:street"), tags.Get("addr:housenumber"), orders.IsNumberFirst(tags, position)),
         links.Nearest(position, distance_to)});
  });
  return pois;
}

}  // namespace wendomarix::mapbuild
