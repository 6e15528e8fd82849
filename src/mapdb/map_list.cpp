/*
 * Joins an open map's slot, which supplies its files, pages and projection, to the tables derived
 * from it: the link table and the lists of city and zip pages. These hold pointers to the slot's
 * pages, so they are built after the slot is acquired and emptied before it is released. Queries
 * turn a global link number into a page and index through the link table, or a position into a
 * link through the search, and hand numbers back the same way. On a closed map the accessors read
 * an empty slot, while conversions of a position end in a fatal error.
 */
#include "mapdb/map_list.h"

#include <algorithm>

#include "foundation/fatal_error.h"
#include "mapdb/files/map_slot.h"
#include "mapdb/format/link_format.h"
#include "mapdb/map_host.h"
#include "mapdb/marked_collections.h"

namespace wendomarix {
namespace {

constexpr TextView kNotOpen = u"Map is not open!";

void ReportIndexDefect(TextView text) { ShowMapMessage(text, u"MakeProjectionSettings:", MapMessage::Icon::kError); }

/// Null, after a message, when the map has no such page.
const PageDesc* ResolvePage(std::span<const PageDesc> pages, std::uint32_t code, PageKind kind, TextView complaint) {
  // A link page matches by code and kind alone; a city or zip page must also hold points. The
  // search runs from the back, so the last of several matches wins.
  const auto page = std::find_if(pages.rbegin(), pages.rend(), [&](const PageDesc& page) {
    return page.code == code && page.kind == kind &&
           (kind == PageKind::kLinks || page.object_type == ObjectType::kPoints);
  });
  if (page != pages.rend()) return &*page;
  ReportIndexDefect(complaint);
  return nullptr;
}

std::vector<const PageDesc*> ResolveCentrePages(std::span<const PageDesc> pages, const AreaTables& tables,
                                                PageKind kind, TextView complaint) {
  std::vector<const PageDesc*> resolved;
  // A missing page still takes its place as a null, so positions in the result match those in
  // `page_codes`.
  for (const std::uint32_t code : tables.page_codes) resolved.push_back(ResolvePage(pages, code, kind, complaint));
  return resolved;
}

LinkTable ResolveLinkPages(std::span<const PageDesc> pages, const TabTables& tables) {
  // The stored numbers are 1-based, and the limit is applied while the value is still unsigned,
  // before the cast. A stored span of 1 to 10 becomes 0 to 9. A stored last link of 0 becomes -1,
  // and since the first link is raised to at least 0, such an entry holds no link.
  const auto zero_based = [](std::uint32_t number) {
    return static_cast<int>(std::min<std::uint32_t>(number, map_format::kMaxLinkCount)) - 1;
  };
  std::vector<LinkTable::Entry> entries;
  for (const LinkPageSpan& span : tables.link_pages) {
    // The entry is kept even when its page is null: its links then fail the filter in
    // `LinkTable::FindLinkPage` and count as not found.
    entries.push_back({span.code, ResolvePage(pages, span.code, PageKind::kLinks, u"Bad link page # is found!"),
                       std::max(0, zero_based(span.first_link)), zero_based(span.last_link)});
  }
  return LinkTable(std::move(entries));
}

}  // namespace

MapList::MapList() = default;
MapList::~MapList() = default;

bool MapList::MapOpen(const Path& map_path, const Path& tab_path, Pictures pictures) {
  // Opening the same files again keeps the slot, the outline and the cut. Other files go through
  // `MapClose`, which clears the outline and the cut too, so those have to be loaded after the map
  // is opened.
  if (!IsOpen() || !slot_->Holds(map_path, tab_path)) {
    MapClose();
    slot_ = MapSlot::Acquire(map_path, tab_path);
  }
  // `GetPictures` closes the map itself when it fails, so a false result leaves nothing open on
  // this path either. Testing `IsOpen` first avoids its second message about a map that did not
  // open.
  if (!IsOpen() || (pictures == Pictures::kAtOnce && !GetPictures())) return false;
  MakeProjectionSettings();
  return true;
}

void MapList::MapClose() {
  // The link table and page lists point to pages of the slot, so they go before the slot does.
  links_ = {};
  city_pages_.clear();
  zip_pages_.clear();
  outline_.clear();
  cut_ = {};
  slot_.reset();
}

// Needs an open slot. Defects in the index are reported, but the map stays open without the pages
// concerned.
void MapList::MakeProjectionSettings() {
  city_pages_ = ResolveCentrePages(Pages(), Tables().cities, PageKind::kCities, u"Bad city page # is found!");
  zip_pages_ = ResolveCentrePages(Pages(), Tables().zips, PageKind::kZips, u"Bad zip page # is found!");
  if (!Tables().house_bits_have_width_one) ReportIndexDefect(u"Bad house array size!");
  links_ = ResolveLinkPages(Pages(), Tables());
}

bool MapList::CheckOpen() const {
  if (!IsOpen()) ShowMapMessage(kNotOpen, u"MapList Method Call Error:");
  return IsOpen();
}

const MapSlot& MapList::Slot() const {
  // One empty slot serves all closed maps and lasts as long as the process, so the accessors can
  // return references without testing for null.
  static const MapSlot kNoMap;
  return IsOpen() ? *slot_ : kNoMap;
}

ByteView MapList::GetMapData() const { return CheckOpen() ? slot_->MapData() : ByteView(); }
ByteView MapList::GetTabData() const { return CheckOpen() ? slot_->TabData() : ByteView(); }
const MapHeader& MapList::Header() const { return Slot().Header(); }
std::span<const ScaleRecord> MapList::Scales() const { return Slot().Scales(); }
std::span<const PageDesc> MapList::Pages() const { return Slot().Pages(); }
const Projection& MapList::GetProjection() const { return Slot().GetProjection(); }
const TabTables& MapList::Tables() const { return Slot().Tables(); }

std::span<const PageDesc* const> MapList::CentrePages(AreaKind kind) const {
  return kind == AreaKind::kCity ? city_pages_ : zip_pages_;
}

int MapList::FindPageByCode(std::uint32_t code) const {
  const std::span<const PageDesc> pages = Pages();
  // Relies on the ascending codes and gives the first of equal ones, where `ResolvePage` gives the
  // last: with codes 3, 5, 5 and 9, code 5 gives index 1.
  const auto page = std::ranges::lower_bound(pages, code, {}, &PageDesc::code);
  if (page != pages.end() && page->code == code) return static_cast<int>(page - pages.begin());
  ShowMapMessage(u"Page code not found!", u"Draw Map Error:");
  return 0;
}

const MapPictures* MapList::GetPictures() {
  if (!CheckOpen()) return nullptr;
  const MapPictures* pictures = slot_->GetPictures();
  // Closing also empties the link table and page lists, so pointers to pages taken earlier from
  // this object must not be used after a null result.
  if (!pictures) MapClose();
  return pictures;
}

std::optional<MapInfo> MapList::GetMapInfo() const {
  if (!IsOpen()) return std::nullopt;
  const Projection& projection = GetProjection();
  return MapInfo{projection.Limits(), projection.DegreesPerDotLatitude(), projection.CosReferenceLatitude(),
                 projection.FallbackPoint()};
}

double MapList::GetMetersPerDot() const { return CheckOpen() ? GetProjection().MetresPerDot() : 1.0; }

Converted<DotPoint> MapList::DegToDot(GeoPoint point) const {
  if (!IsOpen()) FatalError(FatalCode::kMapNotOpen, kNotOpen, u"DegToDot Call Error:");
  return GetProjection().DegToDot(point);
}

Converted<GeoPoint> MapList::DotToDeg(ExactDotPoint point) const {
  if (!IsOpen()) FatalError(FatalCode::kMapNotOpen, kNotOpen, u"DotToDeg Call Error:");
  return GetProjection().DotToDeg(point);
}

std::optional<MapObject> MapList::FindLinkPage(int link, LinkFilter filter) const {
  // Needs no test for an open map, because `MapClose` leaves a table without entries.
  return links_.FindLinkPage(link, filter);
}

std::vector<DotPoint> MapList::GetLinkPoints(int link, LinkFilter filter) const {
  const std::optional<MapObject> found = FindLinkPage(link, filter);
  return found ? GetLineForLink(*found) : std::vector<DotPoint>();
}

std::optional<ExactDotPoint> MapList::FindPointByPercentForLink(int link, int percent) const {
  const std::optional<MapObject> found = FindLinkPage(link);
  return found ? FindPointByPercent(*found, percent) : std::nullopt;
}

std::optional<LinkProgress> MapList::FindPercentToEndAtDeg(const MapObject& link, GeoPoint point) const {
  // Must come before `DegToDot`, which is fatal on a closed map.
  if (!IsOpen()) return std::nullopt;
  const auto [dots, inside] = DegToDot(point);
  if (!inside) return std::nullopt;
  return FindPercentToEnd(link, dots, GetMetersPerDot());
}

std::optional<GraphLineAtPoint> MapList::FindGraphLineAtPoint(GeoPoint point, LinkFilter filter, int line_limit) const {
  const std::optional<NearestLink> nearest = Links().FindNearestLink(point, filter, line_limit);
  if (!nearest) return std::nullopt;
  const int line = GetGlobalLinkNumber(nearest->link);
  // The number is negative when the link's page is not in the table, and a message has then been
  // shown.
  if (line < 0) return std::nullopt;
  return GraphLineAtPoint{line, nearest->percent, nearest->side, nearest->foot};
}

void MapList::MarkLinks(std::span<const int> links, MarkedCollections& set) const {
  set.Clear();
  for (const int link : links) {
    // A skipped link leaves no gap, so a member's index need not equal its place in `links`.
    if (const std::optional<MapObject> found = FindLinkPage(link)) set.AddLink(*found);
  }
}

void MapList::MarkRoute(int start_percent, int end_percent, std::span<const PathItem> route,
                        MarkedCollections& set) const {
  set.Clear();
  // `front` and `back` below need at least one item; an empty route just leaves the set cleared.
  if (route.empty()) return;
  set.SetRouteEnds({true, start_percent, end_percent, route.back().direction, route.front().direction});
  for (const PathItem& item : route) {
    if (const std::optional<MapObject> found = FindLinkPage(item.line, LinkFilter::kRoutableOnly)) set.AddLink(*found);
  }
}

std::optional<int> MapList::FindNearestInCollection(GeoPoint point, const MarkedCollections& set) const {
  const std::optional<MapObject> nearest = Links().FindNearestOf(point, set.Members());
  // Relies on `kNoLine` being negative, so that the one test below covers both an empty search and
  // a page that is not in the table.
  const int link = nearest ? GetGlobalLinkNumber(*nearest) : kNoLine;
  return link >= 0 ? std::optional(link) : std::nullopt;
}

std::optional<LinkProgress> MapList::FindPercentToEndOfMember(const MarkedCollections& set, int member,
                                                              GeoPoint point) const {
  // The span's index operator does no check of its own, so the range is tested here.
  if (member < 0 || member >= set.GetCount()) return std::nullopt;
  return FindPercentToEndAtDeg(set.Members()[member], point);
}

}  // namespace wendomarix
