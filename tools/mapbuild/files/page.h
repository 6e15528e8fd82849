#pragma once

#include <algorithm>
#include <cstdint>

#include "mapbuild/files/styles.h"
#include "mapdb/format/map_format.h"
#include "platform/os/bytes.h"

namespace wendomarix::mapbuild {

/// A page of the map file, with its tables encoded. Those that it does not have stay empty.
struct Page {
  void NoteSteps(ByteView steps) {
    max_points = std::max(max_points, steps.Span().size() / map_format::kDeltaSize + 1);
  }
  bool HasLabels() const {
    return std::ranges::any_of(looks, [](const std::optional<Look>& look) { return look && look->lettering; });
  }
  void DropLabels() {
    for (std::optional<Look>& look : looks) {
      if (look) look->lettering.reset();
    }
  }

  map_format::PageKind kind = map_format::PageKind::kOrdinary;
  map_format::ObjectType object_type = map_format::ObjectType::kPoints;
  std::uint16_t roads_sign = 0;
  Looks looks;
  int drawing_order = 0;

  std::uint32_t object_count = 0;
  std::size_t max_points = 1;
  Bytes data;
  Bytes object_records;
  Bytes cell_index;
  Bytes names_low;
  Bytes names_high;

  std::uint32_t simplified_count = 0;
  std::uint32_t simplified_shift = 0;
  Bytes simplified_data;
};

/// Pages are numbered as they stand in the map's list, in which the link pages come first.
constexpr std::uint32_t PageCode(std::size_t index) { return static_cast<std::uint32_t>(index) + 1; }

}  // namespace wendomarix::mapbuild
