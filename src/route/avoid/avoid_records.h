#pragma once

#include "platform/os/bytes.h"
#include "platform/os/text.h"

namespace wendomarix {

/// The group that comes with the map. The user's groups have ids from 1.
inline constexpr int kTollRoadsGroupId = 0;
inline constexpr int kNoAvoidId = -1;

/// The name as it is stored: up to its first zero, and at most 63 units.
Text CutAvoidName(TextView name);

/// Roads that are avoided, or not, as a whole.
struct AvoidGroupRecord {
  static constexpr int kFileSize = 136;
  static AvoidGroupRecord Decode(ByteView bytes);
  Bytes Encode() const;

  int id = kNoAvoidId;
  bool enabled = true;
  Text name;
};

/// One street of one city, or a toll street wherever it runs.
struct AvoidRoadRecord {
  static constexpr int kFileSize = 168;
  static AvoidRoadRecord Decode(ByteView bytes);
  Bytes Encode() const;

  int id = kNoAvoidId;
  bool enabled = false;
  int city_id = 0;  ///< 0 for a toll road.
  int street_id = 0;
  Text name;
  int group_id = kTollRoadsGroupId;
};

}  // namespace wendomarix
