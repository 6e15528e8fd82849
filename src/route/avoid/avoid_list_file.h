#pragma once

#include <array>
#include <cstdint>

#include "foundation/util/record_array.h"
#include "platform/os/bytes.h"
#include "platform/os/path.h"

namespace wendomarix {

struct AvoidFileHeader {
  Text title;
  std::array<std::uint8_t, 2> version = {0xFF, 0xFF};
};

enum class AvoidFileState {
  kWhole,
  kMissing,
  kUnreadable,    ///< It is there, but its bytes could not be read.
  kDamaged,       ///< Its whole records were read, if any.
  kOtherVersion,  ///< Nothing was read.
};

struct AvoidFileLoad {
  AvoidFileState state = AvoidFileState::kMissing;
  Bytes bytes;  ///< All of the file, when it could be read.
};

/// A file of avoid groups or avoided roads: a header, and records of one size.
class CAvoidListFile {
 public:
  /// The array must outlive this object.
  explicit CAvoidListFile(CRecordArray& records) : records_(records) {}

  /// What `Save` writes and `Load` expects. The title is cut to 63 units.
  void SetHeader(const AvoidFileHeader& header);
  const AvoidFileHeader& GetHeader() const { return header_; }

  /// The whole file.
  Bytes Encode() const;

  /// Appends the file's whole records, or none when it has another version. Its title is not compared. The file is
  /// whole when it ends where its byte total says, after whole records.
  AvoidFileLoad Load(const Path& path);
  AvoidFileState Read(ByteView file);

 private:
  CRecordArray& records_;
  AvoidFileHeader header_;
};

}  // namespace wendomarix
