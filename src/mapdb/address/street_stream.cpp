/*
 * Decodes the packed byte stream of a street into its links, with the area and the house ranges of
 * each, and converts between house numbers and places along a link. An element is a link value,
 * perhaps with an area, followed for links that have houses by a type byte, a byte of length
 * codes, and the left and then the right range. All readers advance one shared position, so they
 * must run in exactly this order. Data that ends too early or has an unknown code ends the stream
 * for good.
 */
#include "mapdb/address/street_stream.h"

#include <algorithm>
#include <array>

#include "mapdb/format/object_format.h"
#include "mapdb/format/tab_format.h"
#include "mapdb/links/link_geometry.h"

namespace wendomarix {
namespace {

using namespace tab_format;

constexpr int kByteBits = 8;

/// The three forms that a range of one to four bytes comes in, in the order of their length codes.
enum class RangeForm { kDescending, kAscending, kHalves };
constexpr int kFormCount = 3;
/// The bits that hold the difference below the base, by the range's size in bytes.
constexpr std::array kDifferenceBits = {0, 3, 7, 9, 14};

constexpr int LowBits(std::uint32_t value, int count) { return static_cast<int>(value & ((1u << count) - 1)); }

// Halves hold both numbers outright; the other forms hold the lower number above a small
// difference. The byte 0x53 is 5 and 3 as halves. With 3 difference bits it is base 10 and
// difference 3, so it reaches 13, or 16 when numbers go in steps of two.
HouseRange UnpackRange(std::uint8_t flags, RangeForm form, int size, std::uint32_t value) {
  const int low_bits = form == RangeForm::kHalves ? size * kByteBits / 2 : kDifferenceBits[size];
  const int high = static_cast<int>(value >> low_bits);
  const int low = LowBits(value, low_bits);
  if (form == RangeForm::kHalves) return {flags, high, low};
  const int top = high + (flags & house::kStepTwo ? 2 * low : low);
  return form == RangeForm::kDescending ? HouseRange{flags, top, high} : HouseRange{flags, high, top};
}

std::int64_t StreamStart(const TabTables& tables, std::int64_t entry) {
  if (tables.wide_streams) return tables.stream_starts_low.U32(entry * sizeof(std::uint32_t));
  // Narrow maps split the 24-bit offset over two tables, a high byte and a low word.
  return map_format::MakeLong24(tables.stream_starts_high.U8(entry),
                                tables.stream_starts_low.U16(entry * sizeof(std::uint16_t)));
}

}  // namespace

bool HouseRange::Holds(int house) const {
  if (house < std::min(from, to) || house > std::max(from, to)) return false;
  // With steps of two, a house must match `from` in parity: 101 to 109 holds 103 but not 104. A
  // range without any of these flags holds nothing.
  return flags & (house::kSingle | house::kStepOne) || (flags & house::kStepTwo && (house - from) % 2 == 0);
}

int HouseRange::PercentOf(int house) const {
  const std::int64_t lowest = std::min(from, to);
  const std::int64_t highest = std::max(from, to);
  // Expects a house within the range. The extra 1 and 2 keep the end houses off the ends of the
  // link before rounding: in 1 to 9, house 3 gets 7/10 of the whole, and in 9 to 1 it gets 3/10.
  // So the percentage grows towards `from`.
  const int percent = static_cast<int>((highest - house + 1) * kWholeLinkPercent / (highest - lowest + 2));
  return from > to ? kWholeLinkPercent - percent : percent;
}

std::optional<int> HouseRange::HouseAt(int percent) const {
  const std::int64_t lowest = std::min(from, to);
  const std::int64_t span = std::max(from, to) - lowest;
  const int from_lowest = from > to ? ClampPercent(percent) : kWholeLinkPercent - ClampPercent(percent);
  constexpr int kTwoLinks = 2 * kWholeLinkPercent;
  // Dividing before doubling keeps the parity of the lowest number. For 1 to 9 at percent 0, 9
  // halves down to 4, which doubles to 8 and gives house 9.
  if (flags & house::kStepTwo) return static_cast<int>(lowest + (span + 1) * from_lowest / kTwoLinks * 2);
  if (flags & (house::kSingle | house::kStepOne)) {
    return static_cast<int>(lowest + (span * 2 + 1) * from_lowest / kTwoLinks);
  }
  return std::nullopt;
}

StreetStream::StreetStream(const TabTables& tables, int street) : tables_(tables) {
  // Without bytes, the first call of `Next` finds nothing, so a bad street number acts as an empty
  // street.
  if (street < 1 || street > tables.StreetCount()) return;
  const std::int64_t start = StreamStart(tables, street - 1);
  // A stream ends where the next one starts, so the table needs one entry more than there are
  // streets.
  bytes_ = tables.street_streams.Sub(start, StreamStart(tables, street) - start);
  area_ = tables.street_first_areas.At(street);
}

std::optional<StreetElement> StreetStream::Next() {
  std::optional<StreetElement> element = ReadLinkAndArea();
  // A link without the house bit has no house bytes at all, not even a type; reading one would put
  // all that follows out of step.
  if (element && (tables_.link_house_bits.At(element->link_number) == 0 || DecodeHouseRanges(*element))) return element;
  // Dropping the bytes makes later calls fail too, since the position may stand in the middle of
  // an element.
  bytes_ = {};
  return std::nullopt;
}

std::optional<std::uint32_t> StreetStream::Take(std::size_t size) {
  if (!bytes_.Contains(position_, size)) return std::nullopt;
  std::uint32_t value = 0;
  // The lowest byte comes first: 0x34, 0x12 gives 0x1234.
  for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes_.U8(position_++)} << i * kByteBits;
  return value;
}

std::optional<StreetElement> StreetStream::ReadLinkAndArea() {
  const std::optional<std::uint32_t> value = Take(element::kValueSize);
  if (!value) return std::nullopt;
  const std::uint32_t marker = tables_.wide_streams ? element::kWideAreaSwitch : element::kNarrowAreaSwitch;
  // Without the full marker the value is a plain link, which stays in the area of the element
  // before it.
  if ((*value & marker) != marker) return StreetElement{static_cast<int>(*value), area_};

  const auto next = Take(tables_.wide_streams ? element::kValueSize : element::kNarrowAreaSize);
  if (!next) return std::nullopt;
  // The marked value is the area in wide streams, with the link after it, but the link in narrow
  // streams, with the area after it.
  const std::uint32_t unmarked = *value & ~marker;
  area_ = static_cast<int>(tables_.wide_streams ? unmarked : *next);
  return StreetElement{static_cast<int>(tables_.wide_streams ? *next : unmarked), area_, true};
}

bool StreetStream::DecodeHouseRanges(StreetElement& element) {
  const std::optional<std::uint32_t> type = Take(1);
  // Type 0 means no houses on either side and has no code byte. A missing type is not equal to 0
  // and fails below.
  if (type == 0u) return true;
  const std::optional<std::uint32_t> codes = Take(1);
  if (!type || !codes) return false;
  // Types count from 1 and table rows from 0. The low bits of the code byte belong to the left
  // side and the rest to the right.
  const auto left = DecodeHouseRange(tables_.left_house_flags.U8(*type - 1), LowBits(*codes, house::kCodeBits));
  const auto right = DecodeHouseRange(tables_.right_house_flags.U8(*type - 1), *codes >> house::kCodeBits);
  if (!left || !right) return false;
  element.left = *left;
  element.right = *right;
  return true;
}

std::optional<HouseRange> StreetStream::DecodeHouseRange(std::uint8_t flags, int code) {
  // A side without numbers takes no bytes from the stream.
  if (flags == 0) return HouseRange();
  if (flags & house::kSingle) {
    // For a single house the code is the number of bytes that it takes.
    const auto number = code <= house::kMaxSingleSize ? Take(code) : std::nullopt;
    if (!number) return std::nullopt;
    return HouseRange{flags, static_cast<int>(*number), static_cast<int>(*number)};
  }
  if (code == house::kTwoTriplesCode) {
    const auto from = Take(element::kValueSize);
    const auto to = Take(element::kValueSize);
    if (!from || !to) return std::nullopt;
    return HouseRange{flags, static_cast<int>(*from), static_cast<int>(*to)};
  }
  if (code == house::kTwentyBitsCode) {
    const std::optional<HouseRange> low = DecodeHouseRange(flags, house::kTwoWordsCode);
    const std::optional<std::uint32_t> extra = Take(1);
    if (!low || !extra) return std::nullopt;
    const HouseRange high = UnpackRange(flags, RangeForm::kHalves, 1, *extra);
    // The extra byte adds four high bits to each number: a low part of 0x86A0 with a high part of
    // 1 gives 0x186A0, which is 100000.
    return HouseRange{flags, low->from + (high.from << 16), low->to + (high.to << 16)};
  }
  if (code < 1 || code > house::kTwoWordsCode) return std::nullopt;
  // Codes go through the three forms for one byte, then for two, and so on: code 5 is an ascending
  // range of two bytes.
  const int size = (code - 1) / kFormCount + 1;
  const std::optional<std::uint32_t> value = Take(size);
  if (!value) return std::nullopt;
  return UnpackRange(flags, static_cast<RangeForm>((code - 1) % kFormCount), size, *value);
}

}  // namespace wendomarix
