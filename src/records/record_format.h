#pragma once

#include <optional>

#include "platform/os/bytes.h"
#include "records/address_record.h"

// The stored form of places, which the destination record files and the saved route share. An address record is its
// nine texts, each in UTF-16 and ended by a zero unit, and then its located point.

namespace wendomarix {

/// The stored size of a `LocatedPoint`.
inline constexpr std::int64_t kStoredPointSize = 56;

void WriteTerminatedText(ByteWriter& out, TextView text);
void WriteLocatedPoint(ByteWriter& out, const LocatedPoint& point);
/// A record that is not located is left out.
void WriteAddressRecord(ByteWriter& out, const AddressRecord& record);

/// Whether the point holds only what the program stores: places on the Earth, a direction that it knows and a line or
/// none. The located flag is not looked at, since a route's origin is stored also when it is not located.
bool HoldsPossiblePlace(const LocatedPoint& point);
/// As the point of every address record that the program stores: located, and holding a possible place.
bool IsStoredRecordPoint(const LocatedPoint& point);

/// Reads stored values one after the other. Each call gives nothing when the bytes end before the value does.
class RecordReader {
 public:
  explicit RecordReader(ByteView bytes) : rest_(bytes) {}

  bool IsAtEnd() const { return rest_.IsEmpty(); }

  std::optional<ByteView> ReadBytes(std::int64_t count);
  std::optional<Text> ReadTerminatedText();
  std::optional<LocatedPoint> ReadLocatedPoint();
  std::optional<AddressRecord> ReadAddressRecord();

 private:
  ByteView rest_;
};

}  // namespace wendomarix
