#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "mapdb/address/address_index.h"
#include "mapdb/address/name_index.h"
#include "mapdb/dots.h"
#include "mapdb/files/auxiliary_files.h"
#include "mapdb/files/map_header.h"
#include "mapdb/links/link_geometry.h"
#include "mapdb/links/link_search.h"
#include "mapdb/links/link_table.h"
#include "mapdb/map_page.h"
#include "mapdb/map_style.h"
#include "mapdb/projection.h"
#include "platform/os/path.h"
#include "records/geo_point.h"
#include "records/route_records.h"

namespace wendomarix {

class MapPictures;
class MapSlot;
class MarkedCollections;

struct MapInfo {
  GeoBox limits;
  double degrees_per_dot = 0;  ///< Of latitude.
  double cos_reference_latitude = 1;
  GeoPoint centre;  ///< The fallback point.
};

/// A point placed on a line of the road graph.
struct GraphLineAtPoint {
  int line = kNoLine;
  int percent = 0;
  Side side = Side::kLeft;
  GeoPoint foot;
};

/// The way in to one open map. Objects that open the same files share one mapping of them.
///
/// Link numbers are 0-based and global, the same as the road graph's line numbers. A closed map has no pages, links or
/// names; converting a position on it is fatal. The operations on a single link are in links/link_geometry.h.
class MapList {
 public:
  enum class Pictures { kOnDemand, kAtOnce };

  MapList();
  MapList(const MapList&) = delete;
  MapList& operator=(const MapList&) = delete;
  ~MapList();

  /// A failure is reported in a message and leaves the object closed.
  bool MapOpen(const Path& map_path, const Path& tab_path, Pictures pictures);
  /// For queries, which need no pictures.
  bool Open(const Path& map_path, const Path& tab_path) { return MapOpen(map_path, tab_path, Pictures::kOnDemand); }
  void MapClose();
  bool IsOpen() const { return slot_ != nullptr; }
  /// `IsOpen`, with a message when it is not.
  bool CheckOpen() const;

  ByteView GetMapData() const;
  ByteView GetTabData() const;

  const MapHeader& Header() const;
  std::span<const ScaleRecord> Scales() const;
  /// By ascending code.
  std::span<const PageDesc> Pages() const;
  /// The index in `Pages`; 0, after a message, for a code that no page has.
  int FindPageByCode(std::uint32_t code) const;
  /// 1 when traffic keeps to the right, else 0.
  int GetGraphOption() const { return Header().drives_on_right ? 1 : 0; }

  const Projection& GetProjection() const;
  std::optional<MapInfo> GetMapInfo() const;
  /// 1, after a message, on a closed map.
  double GetMetersPerDot() const;
  Converted<DotPoint> DegToDot(GeoPoint point) const;
  Converted<GeoPoint> DotToDeg(ExactDotPoint point) const;

  std::optional<MapObject> FindLinkPage(int link, LinkFilter filter = LinkFilter::kAll) const;
  /// Whether the link is a line of the road graph.
  bool IsLinkPresent(int link) const { return FindLinkPage(link, LinkFilter::kRoutableOnly).has_value(); }
  /// -1, after a message, for an object that is not on a link page of this map.
  int GetGlobalLinkNumber(const MapObject& link) const { return links_.GetGlobalLinkNumber(link); }
  /// None for a link that is not found.
  std::vector<DotPoint> GetLinkPoints(int link, LinkFilter filter = LinkFilter::kAll) const;
  std::optional<ExactDotPoint> FindPointByPercentForLink(int link, int percent) const;
  /// Nothing for a point outside the map.
  std::optional<LinkProgress> FindPercentToEndAtDeg(const MapObject& link, GeoPoint point) const;

  /// `FindNearLinks`, `GetNearLinksSorted` and `FindNearestLink`.
  LinkSearch Links() const { return {links_, GetProjection()}; }
  /// `LinkSearch::FindNearestLink` as a line of the road graph.
  std::optional<GraphLineAtPoint> FindGraphLineAtPoint(GeoPoint point, LinkFilter filter, int line_limit = 0) const;

  /// Names, counts and lists of cities, zips, streets and links.
  NameIndex Names() const { return NameIndex(Tables()); }
  /// Locations of cities, streets and houses, and the address at a point.
  AddressIndex Addresses() const { return AddressIndex(*this); }

  /// Replaces the members of `set`. Links that the map lacks are skipped.
  void MarkLinks(std::span<const int> links, MarkedCollections& set) const;
  /// The same for a route, in the order of its items, and with its ends.
  void MarkRoute(int start_percent, int end_percent, std::span<const PathItem> route, MarkedCollections& set) const;
  /// The link number of the member of `set` that is nearest to the point.
  std::optional<int> FindNearestInCollection(GeoPoint point, const MarkedCollections& set) const;
  /// `FindPercentToEndAtDeg` of one member of `set`.
  std::optional<LinkProgress> FindPercentToEndOfMember(const MarkedCollections& set, int member, GeoPoint point) const;

  /// The pictures of the map's styles. When they cannot be made, the map closes and the result is null.
  const MapPictures* GetPictures();

  void LoadMapOutline(const Path& path) { outline_ = ReadMapOutline(path); }
  void LoadCutFile(const Path& path) { cut_ = ReadMapCut(path); }
  const MapOutline& Outline() const { return outline_; }
  const MapCut& Cut() const { return cut_; }

  const TabTables& Tables() const;
  /// The pages with the centre points of cities or zips. An entry is null when the map lacks its page.
  std::span<const PageDesc* const> CentrePages(AreaKind kind) const;

 private:
  void MakeProjectionSettings();
  const MapSlot& Slot() const;

  std::shared_ptr<MapSlot> slot_;
  LinkTable links_;
  std::vector<const PageDesc*> city_pages_;
  std::vector<const PageDesc*> zip_pages_;
  MapOutline outline_;
  MapCut cut_;
};

}  // namespace wendomarix
