#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "mapdb/address/tab_tables.h"
#include "mapdb/dots.h"
#include "platform/os/bytes.h"

namespace wendomarix {

/// The house numbers on one side of a link.
struct HouseRange {
  std::uint8_t flags = 0;  ///< Of `tab_format::house`; 0 when the side has no numbers.
  int from = 0;            ///< At the link's first point.
  int to = 0;              ///< At its last point.

  bool IsPresent() const { return flags != 0; }
  bool Holds(int house) const;
  /// Where a house of this range stands. The numbers are spread evenly, with one place left free at each end.
  int PercentOf(int house) const;
  /// The house at a place on the link. Not the exact inverse of `PercentOf`.
  std::optional<int> HouseAt(int percent) const;

  bool operator==(const HouseRange&) const = default;
};

/// One link of a street.
struct StreetElement {
  int link_number = 0;  ///< 1-based; 0 names no link.
  int area = 0;         ///< Number of the row that gives the city and zip of both sides.
  bool switches_area = false;
  HouseRange left;
  HouseRange right;

  const HouseRange& Houses(Side side) const { return side == Side::kLeft ? left : right; }

  bool operator==(const StreetElement&) const = default;
};

/// Reads the elements of one street in order.
class StreetStream {
 public:
  /// The stream of a street that does not exist is empty.
  StreetStream(const TabTables& tables, int street);

  /// Nothing at the end of the stream, and from a damaged element on.
  std::optional<StreetElement> Next();

 private:
  std::optional<std::uint32_t> Take(std::size_t size);
  std::optional<StreetElement> ReadLinkAndArea();
  bool DecodeHouseRanges(StreetElement& element);
  std::optional<HouseRange> DecodeHouseRange(std::uint8_t flags, int code);

  const TabTables& tables_;
  ByteView bytes_;
  std::size_t position_ = 0;
  int area_ = 0;
};

}  // namespace wendomarix
