#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/map_page.h"
#include "records/geo_point.h"

namespace wendomarix {

class LinkTable;
class Projection;

/// The links to find in the square around a point.
struct NearLinkQuery {
  GeoPoint centre;
  int radius_metres = 0;  ///< Half the square's side.
  int capacity = 0;       ///< The most results.
  LinkFilter filter = LinkFilter::kAll;
};

/// One straight piece of a link.
struct NearLinkRecord {
  int link = 0;  ///< 0-based global link number.
  DotPoint start;
  DotPoint end;
  int segment = 0;  ///< 0 for the piece at the link's first point.
  bool routable = false;

  bool operator==(const NearLinkRecord&) const = default;
};

/// Orders by link, then by segment.
bool CompareNearLinks(const NearLinkRecord& a, const NearLinkRecord& b);

/// A link with the way it leaves each of its ends.
struct NearLinkEnds {
  int link = 0;
  DotPoint first_point;
  DotPoint first_step;  ///< Second point minus first.
  DotPoint last_point;
  DotPoint last_reverse_step;  ///< Last point but one minus last.
};

/// A point placed on a road.
struct NearestLink {
  MapObject link;
  int percent = 0;          ///< Share of the link beyond the foot point.
  Side side = Side::kLeft;  ///< Where the point lies; left when it is on the road.
  GeoPoint foot;
};

/// Finds links by position, through the grid. A point outside the map finds nothing.
///
/// A `link_limit` above 0 keeps a search to the pages of the links numbered below it.
class LinkSearch {
 public:
  LinkSearch(const LinkTable& links, const Projection& projection) : links_(links), projection_(projection) {}

  /// 0-based global link numbers, in stored order. A page that straddles the limit is skipped.
  std::vector<int> FindNearLinks(const NearLinkQuery& query, int link_limit = 0) const;
  /// The same links with their ends.
  std::vector<NearLinkEnds> FindNearLinkEnds(const NearLinkQuery& query, int link_limit = 0) const;

  /// Every segment in the square, sorted. Beyond the capacity each one found replaces the last.
  std::vector<NearLinkRecord> GetNearLinksSorted(const NearLinkQuery& query) const;

  /// Searches a growing square, and stops at the first that holds a road: up to 32 km, or 128 km with a limit. A page
  /// that straddles the limit is searched.
  std::optional<NearestLink> FindNearestLink(GeoPoint point, LinkFilter filter, int link_limit = 0) const;

  /// The nearest of `links` within 40,000 dots.
  std::optional<MapObject> FindNearestOf(GeoPoint point, std::span<const MapObject> links) const;

 private:
  const LinkTable& links_;
  const Projection& projection_;
};

}  // namespace wendomarix
