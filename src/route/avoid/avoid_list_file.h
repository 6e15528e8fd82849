#pragma once

#include <array>
#include <cstdint>

#include "foundation/util/record_array.h"
#include "platform/os/path.h"

namespace wendomarix {

struct AvoidFileHeader {
  Text title;
  std::array<std::uint8_t, 2> version = {0xFF, 0xFF};
};

/// A file of avoid groups or avoided roads: a header, and records of one size.
class CAvoidListFile {
 public:
  /// The array must outlive this object.
  explicit CAvoidListFile(CRecordArray& records) : records_(records) {}

  /// What `Save` writes and `Load` expects. The title is cut to 63 units.
  void SetHeader(const AvoidFileHeader& header);
  const AvoidFileHeader& GetHeader() const { return header_; }

  /// Creates the file's own folder if need be. A failure leaves the old file as it was.
  bool Save(const Path& path) const;

  /// Appends the file's records, or none when it is missing, ends early or has another version. Its title is not
  /// compared.
  bool Load(const Path& path);

 private:
  CRecordArray& records_;
  AvoidFileHeader header_;
};

}  // namespace wendomarix
