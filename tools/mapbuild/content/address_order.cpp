/*
 * Decides whether an address shows its house number before or after the street, and joins the two.
 * A fixed order is answered at once, without a look at the source. For the order of the region,
 * the constructor indexes the country areas and settles one default for the extract, so that a
 * later query only needs the address's tags and position.
 */
#include "mapbuild/content/address_order.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace wendomarix::mapbuild {
namespace {

constexpr int kCountryCellMetres = 20000;

// In capitals, as WritesNumberFirst raises a code before it compares. The ISO code of the United
// Kingdom is GB; UK is listed too, so tags that use it also match.
constexpr std::string_view kNumberFirstCountries[] = {"US", "GB", "UK", "IE", "FR", "AU", "CA", "NZ"};

/// Rough outlines of the countries that write the number first, for an extract that names no country at all. Their
/// neighbours that write it last can fall inside, which is why this is only the last resort.
struct LonLatBox {
  // The boxes below rely on this order, both longitudes before both latitudes.
  double west, east, south, north;
};
constexpr LonLatBox kNumberFirstLands[] = {
    {-125.0, -52.0, 25.0, 83.0},   // The United States below Alaska, and Canada
    {-170.0, -130.0, 51.0, 72.0},  // Alaska
    {-161.0, -154.0, 18.5, 22.5},  // Hawaii
    {-10.7, 1.8, 49.9, 60.9},      // Britain and Ireland
    {-4.8, 7.6, 42.3, 51.1},       // France
    {112.0, 154.0, -44.0, -10.0},  // Australia
    {166.0, 179.0, -47.5, -34.0},  // New Zealand
};

// Asks for a country code as well, so that an area in the index can always answer a query.
bool IsCountry(const Tags& tags) {
  return tags.Matches("boundary=administrative") && tags.Matches("admin_level=2") &&
         !tags.GetFirst({"ISO3166-1:alpha2", "ISO3166-1"}).empty();
}

std::string_view CountryCodeOf(const Tags& tags) { return tags.GetFirst({"ISO3166-1:alpha2", "ISO3166-1"}); }

/// The country that most `addr:country` tags name, else where the middle of the map lies.
bool IsNumberFirstInExtract(const ProjectedSource& source) {
  std::map<std::string, int> counts;
  for (const SourceData::TaggedNode& node : source.Data().tagged_nodes) {
    if (const std::string_view code = node.tags.Get("addr:country"); !code.empty()) ++counts[std::string(code)];
  }
  for (const SourceData::Way& way : source.Data().ways) {
    if (const std::string_view code = way.tags.Get("addr:country"); !code.empty()) ++counts[std::string(code)];
  }
  if (!counts.empty()) {
    // The map is sorted by code and max_element keeps the first of equals, so a tie goes to the
    // earlier code: three each of "DE" and "FR" give "DE". Codes are counted as written, "de"
    // apart from "DE".
    return WritesNumberFirst(
        std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first);
  }
  double longitude = 0, latitude = 0;
  size_t count = 0;
  for (const GeoPoint& node : source.Data().nodes) longitude += node.longitude, latitude += node.latitude, ++count;
  // Without nodes the division below would give no number, so the street goes first.
  if (count == 0) return false;
  longitude /= count, latitude /= count;
  return std::ranges::any_of(kNumberFirstLands, [&](const LonLatBox& box) {
    return longitude >= box.west && longitude <= box.east && latitude >= box.south && latitude <= box.north;
  });
}

}  // namespace

bool WritesNumberFirst(std::string_view country_code) {
  std::string code(country_code);
  std::ranges::transform(code, code.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
  return std::ranges::count(kNumberFirstCountries, code) > 0;
}

AddressOrderFinder::AddressOrderFinder(const ProjectedSource& source, AddressOrder order)
    : order_(order), country_index_(kCountryCellMetres) {
  if (order_ != AddressOrder::kOfRegion) return;
  source.ForEachArea(IsCountry, [this](const Tags& tags, const Polygon& polygon) {
    // The index knows a country by its place in `countries_`, so its size must be read before the
    // country is appended.
    country_index_.Add(static_cast<int>(countries_.size()), BoxOf(polygon));
    // The code is a view of the tag's text, which must outlive this finder.
    countries_.push_back({CountryCodeOf(tags), Region(polygon)});
  });
  is_number_first_by_default_ = IsNumberFirstInExtract(source);
}

bool AddressOrderFinder::IsNumberFirst(const Tags& tags, DotPoint position) const {
  if (order_ != AddressOrder::kOfRegion) return order_ == AddressOrder::kNumberFirst;
  if (const std::string_view code = tags.Get("addr:country"); !code.empty()) return WritesNumberFirst(code);
  // Only a country around the position has a finite distance, so a near but separate one is not
  // taken, and the default answers instead.
  const auto to_country = [&](int i) { return countries_[i].region.Contains(position) ? 0 : INFINITY; };
  if (const auto found = country_index_.Nearest(position, to_country))
    return WritesNumberFirst(countries_[*found].code);
  return is_number_first_by_default_;
}

std::string FormatAddress(std::string_view street, std::string_view number, bool is_number_first) {
  if (street.empty() || number.empty()) return std::string(street);
  const std::string street_text(street), number_text(number);
  return is_number_first ? number_text + ' ' + street_text : street_text + ' ' + number_text;
}

}  // namespace wendomarix::mapbuild
