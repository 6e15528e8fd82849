/*
 * Puts together the lines that a user reads about a point, from its decoded name record, the road
 * it lies on and interface words looked up by key. `PoiResultNames` makes the rows of a search,
 * and `DescribePoi` builds the popup out of the other helpers. Nothing is kept between calls.
 */
#include "mapdb/poi/poi_texts.h"

#include "mapdb/map_host.h"
#include "mapdb/map_list.h"

namespace wendomarix {
namespace {

constexpr TextView kNearStreetKey = u"IDS_COMMONMSG15";
constexpr TextView kNameLabelKey = u"IDS_COMMONMSG18";
constexpr TextView kDetailLabelKey = u"IDS_POILOCATION_14";
constexpr TextView kAddressLabelKey = u"IDS_POILOCATION_19";
constexpr TextView kOtherNameKey = u"IDS_MAPCURSORDLG_CAP3";

/// The leading blank sorts points without a name first.
constexpr char16_t kNoName[] = u" <*>";

// A stored address wins over the road. Otherwise prefix "12", street "Main St" and city "Oslo"
// give "12, Main St, Oslo". The city is added in both cases.
Text AddressLine(const PoiNameRecord& record, const PoiRoad& road) {
  Text line = record.address;
  if (line.empty() && !road.street.empty()) {
    line = record.address_prefix.empty() ? road.street : record.address_prefix + u", " + road.street;
  }
  return road.city.empty() ? line : line + u", " + road.city;
}

}  // namespace

std::vector<Text> PoiResultNames(const PoiNameRecord& record, int link, const MapList& map) {
  std::vector<Text> names = record.names;
  // One empty name makes sure that a nameless point still gets a row in the search.
  if (names.empty()) names.emplace_back();
  const bool has_address = !record.address.empty();
  const Text place = has_address ? record.address : map.Names().GetLinkName(link);
  for (Text& name : names) {
    // Only a point with neither name nor address is described by its road alone. The `continue`
    // keeps the road from being added a second time.
    if (name.empty() && !has_address && !place.empty()) {
      name = u" " + MapInterfaceText(kNearStreetKey) + u": " + place;
      continue;
    }
    if (name.empty()) name = kNoName;
    // Gives "Cafe, Main St", or " <*>" and the address for a nameless point that has one.
    if (!place.empty()) name += u", " + place;
  }
  return names;
}

Text PoiDetailLine(const PoiNameRecord& record) {
  return record.detail.empty() ? Text() : MapInterfaceText(kDetailLabelKey) + u": " + record.detail;
}

Text JoinPoiNames(const PoiNameRecord& record, const Text& space) {
  Text joined;
  for (std::size_t i = 0; i < record.names.size(); ++i) {
    if (i > 0) joined.append(space).append(MapInterfaceText(kOtherNameKey)).append(space);
    joined += record.names[i];
  }
  return joined;
}

// The city is looked up only for a road with a name. `AddressLine` relies on this, as a city
// without a street could leave a line that starts with a comma.
PoiRoad FindPoiRoad(int link, const MapList& map) {
  const Text street = map.Names().GetLinkName(link);
  return street.empty() ? PoiRoad() : PoiRoad{street, map.Addresses().GetLinkPlaceNames(link).city};
}

// The name and address paragraphs keep their labels even when they are empty, while the detail
// disappears together with its label.
Text DescribePoi(const PoiNameRecord& record, int link, const MapList& map) {
  const auto paragraph = [](TextView label_key, const Text& text) {
    return MapInterfaceText(label_key) + u":\r\n" + text + u"\r\n\r\n";
  };
  return paragraph(kNameLabelKey, JoinPoiNames(record, u"\r\n")) +
         paragraph(kAddressLabelKey, AddressLine(record, FindPoiRoad(link, map))) + PoiDetailLine(record);
}

}  // namespace wendomarix
