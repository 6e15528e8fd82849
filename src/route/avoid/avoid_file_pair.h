#pragma once

#include "platform/os/bytes.h"
#include "platform/os/path.h"

namespace wendomarix {

/// The two files of a map's avoided roads, which change together: a save cut short at any moment leaves the old pair
/// or the new one. A save writes both new files beside the old ones, and then renames the new road file once more;
/// from that moment on the new pair stands, and the renames that are left can be finished by whoever comes next.
class AvoidFilePair {
 public:
  AvoidFilePair(Path groups, Path roads) : groups_(std::move(groups)), roads_(std::move(roads)) {}

  const Path& Groups() const { return groups_; }
  const Path& Roads() const { return roads_; }

  /// Finishes a save that was cut short once it stood, and drops one that was cut short before. Call before reading.
  void Recover() const;
  /// Creates the files' own folder if need be. On false, unless the new pair already stands, the old one is as it was.
  bool Save(ByteView groups, ByteView roads) const;

 private:
  Path NewGroups() const;
  Path NewRoads() const;
  /// The new road file once both are complete.
  Path StandingRoads() const;

  Path groups_;
  Path roads_;
};

}  // namespace wendomarix
