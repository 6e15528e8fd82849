#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "mapdb/dots.h"
#include "mapdb/packed_table.h"
#include "platform/os/bytes.h"

namespace wendomarix {

/// The two ways in which the address index groups streets.
enum class AreaKind { kCity, kZip };

/// The tables of the cities, or of the zips. Those down to `centre_records` are read by the id.
struct AreaTables {
  PackedTable names;
  PackedTable street_counts;
  PackedTable first_streets;
  PackedTable centre_pages;
  PackedTable centre_records;
  std::vector<std::uint32_t> page_codes;
  PackedTable street_list;
  PackedTable left_ids;   ///< By area number.
  PackedTable right_ids;  ///< By area number.

  int Count() const { return static_cast<int>(names.Count()); }
  int StreetCount(int id) const { return street_counts.At(id); }
  /// The run of `id` in the street list, as stored.
  std::vector<int> Streets(int id) const;
  int IdOnSide(int area_number, Side side) const;
};

/// A table of texts in slots of one size.
struct TextSlots {
  ByteView bytes;
  std::size_t slot_size = 0;

  /// Empty for a 1-based row outside the table.
  std::string_view At(int row) const;
};

/// The links of one link page.
struct LinkPageSpan {
  std::uint32_t code = 0;
  std::uint32_t first_link = 0;  ///< 1-based.
  std::uint32_t last_link = 0;
};

/// The tables of a tab file, as views into it. `format/tab_format.h` says what they hold.
struct TabTables {
  /// Nothing when a table leaves the file or is packed too wide.
  static std::optional<TabTables> Read(ByteView file);

  const AreaTables& Areas(AreaKind kind) const { return kind == AreaKind::kCity ? cities : zips; }
  int StreetCount() const { return static_cast<int>(street_names.Count()); }
  int LinkCount() const { return static_cast<int>(link_name_values.Count()); }

  ByteView name_pool;
  AreaTables cities;
  AreaTables zips;

  PackedTable street_names;
  PackedTable street_part_indexes;
  PackedTable street_first_areas;
  TextSlots qualifiers;
  TextSlots prefixes;
  TextSlots suffixes;

  bool wide_streams = true;
  ByteView stream_starts_low;
  ByteView stream_starts_high;
  ByteView street_streams;

  PackedTable link_name_values;
  std::array<PackedTable, 2> pair_streets;
  std::array<PackedTable, 3> triple_streets;
  PackedTable special_links;
  PackedTable special_link_names;
  std::vector<LinkPageSpan> link_pages;

  PackedTable link_house_bits;
  bool house_bits_have_width_one = true;  ///< As their descriptor must say.
  ByteView left_house_flags;
  ByteView right_house_flags;
};

}  // namespace wendomarix
