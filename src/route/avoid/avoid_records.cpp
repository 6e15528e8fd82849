/*
 * Turns group and road records into blocks of fixed size and back, with each field at a set
 * offset. `Encode` and `Decode` share the offsets, so moving one would misread the files already
 * stored.
 */
#include "route/avoid/avoid_records.h"

namespace wendomarix {
namespace {

constexpr std::size_t kMaxNameUnits = 63;

// Both records begin alike. What lies between the fields is 0.
constexpr std::size_t kId = 0;
constexpr std::size_t kEnabled = 4;

constexpr std::size_t kGroupName = 6;

constexpr std::size_t kRoadCity = 24;
constexpr std::size_t kRoadStreet = 28;
constexpr std::size_t kRoadName = 32;
// The name's 63 units of two bytes, from 32 on, end at 158, which leaves one zero unit before the
// group.
constexpr std::size_t kRoadGroup = 160;

}  // namespace

// Without a zero, `find` gives `npos` and the first `substr` keeps the whole name.
Text CutAvoidName(TextView name) { return Text(name.substr(0, name.find(u'\0')).substr(0, kMaxNameUnits)); }

AvoidGroupRecord AvoidGroupRecord::Decode(ByteView bytes) {
  return {.id = bytes.I32(kId), .enabled = bytes.U8(kEnabled) != 0, .name = bytes.Utf16(kGroupName, kMaxNameUnits)};
}

Bytes AvoidGroupRecord::Encode() const {
  ByteWriter out(kFileSize);
  return out.At(kId).I32(id).At(kEnabled).U8(enabled).At(kGroupName).Utf16Field(name, kMaxNameUnits).Take();
}

AvoidRoadRecord AvoidRoadRecord::Decode(ByteView bytes) {
  return {.id = bytes.I32(kId),
          .enabled = bytes.U8(kEnabled) != 0,
          .city_id = bytes.I32(kRoadCity),
          .street_id = bytes.I32(kRoadStreet),
          .name = bytes.Utf16(kRoadName, kMaxNameUnits),
          .group_id = bytes.I32(kRoadGroup)};
}

Bytes AvoidRoadRecord::Encode() const {
  ByteWriter out(kFileSize);
  out.At(kId).I32(id).At(kEnabled).U8(enabled).At(kRoadCity).I32(city_id).At(kRoadStreet).I32(street_id);
  return out.At(kRoadName).Utf16Field(name, kMaxNameUnits).At(kRoadGroup).I32(group_id).Take();
}

}  // namespace wendomarix
