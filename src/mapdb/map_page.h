#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/format/map_format.h"
#include "platform/os/bytes.h"

namespace wendomarix {

using map_format::ObjectType;
using map_format::PageKind;

/// One page of a map: objects of one type that are drawn alike. Every `MapList` open on the same files shares it, and
/// it lives until the last of them closes.
///
/// Each view runs from the page's table to the end of the file; it is empty when the table starts outside the file.
struct PageDesc {
  std::uint32_t code = 0;
  bool has_cell_index = false;
  bool has_labels = false;
  PageKind kind = PageKind::kOrdinary;
  ObjectType object_type = ObjectType::kPoints;
  std::uint16_t roads_sign = 0;
  std::uint32_t object_count = 0;
  std::uint32_t simplified_count = 0;
  std::uint32_t simplified_shift = 0;  ///< 0 when the page has no simplified geometry.
  int grid_shift = 0;                  ///< The map's, at most 31: dot >> shift = cell of the link grid.

  ByteView data;  ///< Point data, or the link-geometry block.
  ByteView object_records;
  ByteView cell_index;
  ByteView names_high;
  ByteView names_low;
  ByteView simplified_data;

  bool HasLinkGeometry() const { return roads_sign != 0; }
  /// Whether the page's links are lines of the road graph.
  bool IsRoutable() const { return (roads_sign & map_format::kRoutableRoads) != 0; }
};

/// An object of the map; on a link page, a link.
struct MapObject {
  const PageDesc* page = nullptr;
  int index = 0;  ///< 0-based, within the page.

  bool operator==(const MapObject&) const = default;
};

/// Which link pages a query looks at.
enum class LinkFilter { kAll, kRoutableOnly };

/// Reads the descriptors of the pages block, given from its tag to the end of the file. Nothing when they do not fit.
std::optional<std::vector<PageDesc>> ReadPages(ByteView block, std::uint32_t count, int grid_shift);

/// Reads a `map_format::point_record`.
DotPoint ReadPointRecord(ByteView bytes, std::size_t offset);

/// Reads a `map_format::coarse_box`, in dots.
DotBox ReadCoarseBox(ByteView bytes, std::size_t offset);

}  // namespace wendomarix
