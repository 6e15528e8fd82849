/*
 * Writes and reads places in their stored form, and judges whether a point that was read is
 * plausible. Writing and reading a record both walk kStoredTexts and then use the same point
 * offsets, so a change to either changes what existing files mean. RecordReader moves through the
 * bytes by way of ReadBytes alone. It checks lengths, not values, so its callers have to apply the
 * point checks.
 */
#include "records/record_format.h"

#include <cmath>

namespace wendomarix {
namespace {

namespace located_point {
// Bytes 1 to 7 and 52 to 55 of the block belong to no field.
constexpr std::size_t kLocated = 0;         ///< u8
constexpr std::size_t kLongitude = 8;       ///< double
constexpr std::size_t kLatitude = 16;       ///< double
constexpr std::size_t kRoadLongitude = 24;  ///< double
constexpr std::size_t kRoadLatitude = 32;   ///< double
constexpr std::size_t kLine = 40;           ///< i32
constexpr std::size_t kDirection = 44;      ///< i32
constexpr std::size_t kPercent = 48;        ///< i32
constexpr std::size_t kSize = kStoredPointSize;
}  // namespace located_point

/// False also for NaN.
bool IsOnEarth(GeoPoint point) { return std::abs(point.longitude) <= 180 && std::abs(point.latitude) <= 90; }

bool IsStoredDirection(Direction direction) {
  switch (direction) {
    case Direction::kBackward:
    case Direction::kUnset:
    case Direction::kForward:
    case Direction::kEither:
      return true;
  }
  // A Direction made from a stored number can hold a value that no enumerator has, and it ends up
  // here.
  return false;
}

}  // namespace

// The text is cut at an inner zero, since a reader would take that for its end and the rest for
// the next text: a, b, zero, c is stored as 6 bytes.
void WriteTerminatedText(ByteWriter& out, TextView text) { out.Utf16(text.substr(0, text.find(u'\0'))).U16(0); }

void WriteLocatedPoint(ByteWriter& out, const LocatedPoint& point) {
  using namespace located_point;
  // A block of its own makes the offsets count from the start of the point, whatever the output
  // already holds.
  ByteWriter block(kSize);
  block.At(kLocated).U8(point.located ? 1 : 0);
  block.At(kLongitude).F64(point.point.longitude).At(kLatitude).F64(point.point.latitude);
  block.At(kRoadLongitude).F64(point.road_point.longitude).At(kRoadLatitude).F64(point.road_point.latitude);
  block.At(kLine).I32(point.position.line);
  block.At(kDirection).I32(static_cast<std::int32_t>(point.position.direction));
  block.At(kPercent).I32(point.position.percent);
  out.Raw(block.View());
}

void WriteAddressRecord(ByteWriter& out, const AddressRecord& record) {
  if (!record.point.located) return;
  for (const auto text : kStoredTexts) WriteTerminatedText(out, record.*text);
  WriteLocatedPoint(out, record.point);
}

bool HoldsPossiblePlace(const LocatedPoint& point) {
  return IsOnEarth(point.point) && IsOnEarth(point.road_point) && IsStoredDirection(point.position.direction) &&
         point.position.line >= kNoLine;
}

bool IsStoredRecordPoint(const LocatedPoint& point) { return point.located && HoldsPossiblePlace(point); }

std::optional<ByteView> RecordReader::ReadBytes(std::int64_t count) {
  // A failed read moves nothing, so the position stays at the value that did not fit.
  if (!rest_.Contains(0, count)) return std::nullopt;
  const ByteView bytes = rest_.Sub(0, count);
  rest_ = rest_.From(count);
  return bytes;
}

std::optional<Text> RecordReader::ReadTerminatedText() {
  Text text = rest_.Utf16(0);
  // The + 1 asks for the zero unit too: two letters need 6 bytes, and with only 4 left there is no
  // text.
  if (!ReadBytes((text.size() + 1) * sizeof(char16_t))) return std::nullopt;
  return text;
}

std::optional<LocatedPoint> RecordReader::ReadLocatedPoint() {
  using namespace located_point;
  const auto block = ReadBytes(kSize);
  if (!block) return std::nullopt;
  return LocatedPoint{.located = block->U8(kLocated) != 0,
                      .point = {block->F64(kLongitude), block->F64(kLatitude)},
                      .road_point = {block->F64(kRoadLongitude), block->F64(kRoadLatitude)},
                      .position = {block->I32(kLine), Direction{block->I32(kDirection)}, block->I32(kPercent)}};
}

std::optional<AddressRecord> RecordReader::ReadAddressRecord() {
  AddressRecord record;
  for (const auto field : kStoredTexts) {
    auto text = ReadTerminatedText();
    if (!text) return std::nullopt;
    record.*field = std::move(*text);
  }
  const auto point = ReadLocatedPoint();
  if (!point) return std::nullopt;
  record.point = *point;
  return record;
}

}  // namespace wendomarix
